/*
 * Packs values into payloads and fires events with or without them. Enums travel as plain ints, so
 * a reader has to ask `readNumber` for the same enum that was packed.
 */
#include "game/ui/common/Payloads.h"

qel::CEventData* makePayload(std::initializer_list<PayloadEntry> entries) {
    qel::CEventData* payload = qel::CEventData::create();
    for (const PayloadEntry& entry : entries)
        payload->setInt(entry.key, entry.value);
    return payload;
}

qel::CEventData* makePayload(const char* key, engine::Object* object) {
    qel::CEventData* payload = qel::CEventData::create();
    payload->set(key, object);
    return payload;
}

void fireEvents(std::initializer_list<const char*> names) {
    // Fired in the order of the list.
    for (const char* name : names)
        qel::CEventBus::fireEvent(name);
}

void fireHeroReloads() {
    fireEvents({event::kReloadHeroAll, event::kReloadHeroState, event::kReloadHeroSkill,
                event::kReloadHeroAdvance});
}

void askToConfirm(ConfirmDialogType type) {
    // The receiver finds the dialog's type under `kConfirmType`; nothing is returned to the
    // caller.
    qel::CEventBus::fireEvent(event::kShowDialogConfirm,
                              makePayload({{event::key::kConfirmType, type}}));
}
