/*
 * Chooses the point of the monkey's next touch. The choices fall back on blinder ones when their
 * target is absent: `wayToBattle` on `anyControl`, and that on `anywhere`, so the caller gets a
 * point in any case. They throw the game's own dice, so an added or reordered throw changes what a
 * seed plays.
 */
#include "tools/playtest/monkey/Aim.h"

#include "game/battle/Field.h"
#include "game/battle/items/CItem.h"
#include "game/battle/items/CPrize.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "game/ui/main/CSceneMain.h"
#include "libQel/widget/CDialog.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/driver/Player.h"
#include "tools/playtest/monkey/Chance.h"

namespace playtest {

using engine::Vec2;

Vec2 anywhere() {
    return {qel::CRandom::get(0.0f, ScreenSize.width), qel::CRandom::get(0.0f, ScreenSize.height)};
}

Vec2 anyControl() {
    constexpr int kTapsPerTapPastDialog = 4;
    // One time in 4 the dialog is ignored. Null makes `findAll` search the whole scene, which also
    // covers the case of no dialog.
    qel::CDialog* dialog = oneIn(kTapsPerTapPastDialog) ? nullptr : find<qel::CDialog>();
    std::vector<qel::CSprite*> controls = findAll<qel::CSprite>(dialog);
    std::erase_if(controls, [](const qel::CSprite* each) { return !each->isTouchEnabled(); });
    return controls.empty() ? anywhere() : placeOf(*anyOf(controls));
}

Vec2 wayToBattle() {
    // In another scene or under a dialog the two buttons below cannot be counted on, so any
    // control will do.
    if (!find<CSceneMain>() || find<qel::CDialog>())
        return anyControl();
    for (const char* title : {control::kStart, control::kToBattle}) {
        if (const engine::Node* button = findPicture(title))
            return placeOf(*button);
    }
    return anyControl();
}

Vec2 anyBattleControl() {
    if (const auto* pickup = find<CPrize>())
        return placeOf(*pickup);
    const std::vector<CNirvanaButton*> buttons = findAll<CNirvanaButton>();
    return buttons.empty() ? anywhere() : placeOf(*anyOf(buttons));
}

Vec2 nextTarget(const CLayerGameMain& battle) {
    const auto distance = [](const CMonster* monster) {
        return monster->getPosition().distanceTo(dragonPlace());
    };
    // Items matter only once no monster is active. `std::ranges::min` needs at least one element,
    // hence the check for an empty list.
    if (const auto monsters = battle.getMonsterFactory()->getActiveMonsters(); !monsters.empty())
        return std::ranges::min(monsters, {}, distance)->getPosition();
    const std::vector<const CItem*> items = battle.getActiveItems();
    return items.empty() ? anywhere() : items.front()->getPosition();
}

} // namespace playtest
