#pragma once

#include "engine/core/Immortal.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Named announcements from the engine to whoever cares. An observer must leave before it dies.
class Notifications {
public:
    /// Posted once everything is drawable again after a lost GL context.
    static constexpr std::string_view kGraphicsRestored = "event_come_to_foreground";

    static Notifications& get() { return immortal<Notifications>(); }

    void observe(const void* observer, std::string_view name, std::function<void()> handler) {
        m_entries.push_back({observer, std::string(name), std::move(handler)});
    }

    void forget(const void* observer) {
        std::erase_if(m_entries, [=](const Entry& entry) { return entry.observer == observer; });
    }

    /// Tells those who observe `name` at this moment.
    void post(std::string_view name) const {
        for (const Entry& entry : std::vector(m_entries)) {
            if (entry.name == name)
                entry.handler();
        }
    }

private:
    struct Entry {
        const void* observer;
        std::string name;
        std::function<void()> handler;
    };

    std::vector<Entry> m_entries;
};

} // namespace engine
