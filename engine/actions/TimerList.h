#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// The callbacks scheduled on one node, in the order they were scheduled. The node owns it.
/// A callback is known by its key, a member-function pointer of whatever class.
class TimerList {
public:
    /// A key that is there already only gets the new interval.
    template <class Key>
    void add(Key key, float interval, std::function<void(float)> callback) {
        if (Timer* timer = find(key))
            timer->interval = interval;
        else
            m_timers.push_back(std::make_unique<Timer>(Timer{key, std::move(callback), interval}));
    }

    template <class Key>
    void remove(Key key) {
        if (Timer* timer = find(key))
            timer->key.reset();
    }

    template <class Key>
    bool contains(Key key) const {
        return find(key) != nullptr;
    }

    void clear();
    /// Calls those that are due, for as long as `node` is not paused.
    void advance(const Node& node, float seconds);
    bool isEmpty() const { return m_timers.empty(); }

private:
    /// A removed timer loses its key and is swept up after the pass, since it may be the caller.
    struct Timer {
        std::any key;
        std::function<void(float)> callback;
        float interval = 0.0f;
        float elapsed = 0.0f;
    };

    template <class Key>
    Timer* find(Key key) const {
        for (const std::unique_ptr<Timer>& timer : m_timers) {
            const Key* known = std::any_cast<Key>(&timer->key);
            if (known && *known == key)
                return timer.get();
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<Timer>> m_timers;
};

} // namespace engine
