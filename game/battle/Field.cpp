/*
 * Draws random offsets, and fires a tutorial prompt only while its seen flag in the player's data
 * is unset.
 */
#include "game/battle/Field.h"

#include "game/data/CDataUser.h"
#include "libQel/common/CPoint.h"
#include "libQel/common/CRandom.h"
#include "libQel/event/CEventBus.h"

engine::Vec2 randomOffset(int reachX, int reachY) {
    return {static_cast<float>(qel::CRandom::get(-reachX, reachX)),
            static_cast<float>(qel::CRandom::get(-reachY, reachY))};
}

void promptOnce(PlayerGuide seenFlag, GuideDialogType prompt, engine::Vec2 target) {
    constexpr float kLeftLimit = 50.0f;
    constexpr float kTopLimit = 400.0f;
    // A target too far left or too high returns before the flag is set, so a later call can still
    // show the prompt.
    if (CDataUser::getPlayerGuide(seenFlag) || target.x <= kLeftLimit || target.y >= kTopLimit)
        return;

    auto* data = qel::CEventData::create();
    data->setInt(event::key::kGuideType, static_cast<int>(prompt));
    data->set(event::key::kTargetPoint, qel::CPoint::create(target));
    qel::CEventBus::fireEvent(event::kGameGuide, data);
    CDataUser::setPlayerGuide(seenFlag, true);
}
