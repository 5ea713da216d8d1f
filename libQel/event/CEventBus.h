#pragma once

#include "libQel/event/CEvent.h"

#include <string_view>

namespace qel {

/// The process-wide bus that carries named events from whoever fires them to whoever registered.
/// Targets are not kept alive, so a node registers when it enters and unregisters when it exits.
///
/// Handlers are called at once, in the order they registered. They may fire, register and
/// unregister: one that is added waits for the next fire, and one that is removed is not called.
class CEventBus {
public:
    CEventBus() = delete;

    /// False, and nothing is added, when the same registration exists.
    static bool registerEvent(const CEvent& event);
    /// False when there was no such registration.
    static bool unregisterEvent(const CEvent& event);
    static bool existEvent(const CEvent& event);

    static bool registerEvent(std::string_view type, auto* target, auto method,
                              CEventData* data = nullptr) {
        return registerEvent({std::string(type), {target, method}, data});
    }
    static bool unregisterEvent(std::string_view type, auto* target, auto method,
                                CEventData* data = nullptr) {
        return unregisterEvent({std::string(type), {target, method}, data});
    }
    static bool existEvent(std::string_view type, auto* target, auto method,
                           CEventData* data = nullptr) {
        return existEvent({std::string(type), {target, method}, data});
    }

    static void fireEvent(std::string_view type, CEventData* data = nullptr);
};

} // namespace qel
