#pragma once

#include "libQel/base/Listener.h"
#include "libQel/event/CEventData.h"

#include <string>

namespace qel {

/// Its payload may be null.
using EventHandler = Listener<CEventData*>;

/// One registration with the event bus. Two are the same when all their parts are.
struct CEvent {
    std::string type;
    EventHandler handler;
    /// What the handler gets from a fire that brings no payload. Not kept alive.
    CEventData* data = nullptr;

    bool operator==(const CEvent&) const = default;
};

} // namespace qel
