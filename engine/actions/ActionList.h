#pragma once

#include "engine/actions/Action.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The actions running on one node, in the order they were started. The node owns it.
class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList();

    /// `pass` is the number of the latest action pass; the action first steps in a later one.
    void start(Action& action, Node& node, std::uint64_t pass);
    void stop(const Action* action);
    void stopAll();
    /// Steps them all, for as long as `node` is not paused.
    void advance(const Node& node, float seconds, std::uint64_t pass);

    int count() const;
    bool isEmpty() const { return m_entries.empty(); }

private:
    /// A stopped action leaves a hole, so that stopping never disturbs a pass.
    struct Entry {
        Ptr<Action> action;
        std::uint64_t startPass;
    };

    void stopAt(std::size_t index);
    void closeHoles();

    std::vector<Entry> m_entries;
    int m_walks = 0;
};

} // namespace engine
