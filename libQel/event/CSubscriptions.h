#pragma once

#include "libQel/event/CEventBus.h"

#include <vector>

namespace qel {

/// The registrations of one node with the event bus, kept so that they can be undone together: add
/// them when the node enters, and clear them when it exits.
class CSubscriptions {
public:
    CSubscriptions() = default;
    CSubscriptions(const CSubscriptions&) = delete;
    ~CSubscriptions() { clear(); }

    /// Takes a target and a member function, or a lambda.
    void add(std::string_view type, auto... handler) {
        const CEvent event{std::string(type), {handler...}};
        if (CEventBus::registerEvent(event))
            m_events.push_back(event);
    }

    void clear() {
        for (const CEvent& event : m_events)
            CEventBus::unregisterEvent(event);
        m_events.clear();
    }

private:
    std::vector<CEvent> m_events;
};

} // namespace qel
