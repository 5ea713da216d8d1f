#pragma once

#include "game/data/Events.h"
#include "libQel/event/CEventBus.h"

#include <initializer_list>
#include <optional>

// Numbers, codes and records, into and out of the payloads of events.

/// One whole number or enum, under its key.
struct PayloadEntry {
    template <class Number>
    PayloadEntry(const char* name, Number number) : key(name), value(static_cast<int>(number)) {}

    const char* key;
    int value;
};

qel::CEventData* makePayload(std::initializer_list<PayloadEntry> entries);
qel::CEventData* makePayload(const char* key, engine::Object* object);

/// Nothing when there is no payload, or it lacks the key.
template <class Number = int>
std::optional<Number> readNumber(const engine::Dictionary* payload, const char* key) {
    const std::optional<int> value = payload ? payload->getInt(key) : std::nullopt;
    return value ? std::optional(static_cast<Number>(*value)) : std::nullopt;
}

/// Null when there is no payload, or it lacks the key.
template <class T>
T* readObject(const engine::Dictionary* payload, const char* key) {
    return payload ? payload->get<T>(key) : nullptr;
}

/// Fires the events one after the other, without a payload.
void fireEvents(std::initializer_list<const char*> names);

/// Has everything that shows a dragon's progress read it again.
void fireHeroReloads();

/// Asks the running scene to open its confirm dialog.
void askToConfirm(ConfirmDialogType type);
