/*
 * Builds the three tabs of a dragon's card, each pairing a titled button with a panel for the same
 * dragon. The panels do their own work; this code only creates them and selects the first.
 */
#include "game/ui/upgrade/CTabMainHeroState_Main.h"

#include "game/ui/menu/Tabs.h"
#include "game/ui/upgrade/CLayerMainHeroState_Advance.h"
#include "game/ui/upgrade/CLayerMainHeroState_Skill.h"
#include "game/ui/upgrade/CLayerMainHeroState_State.h"

namespace {

constexpr TabFrames kButtonFrames{"ui_022.png", "ui_023.png"};
constexpr engine::Vec2 kFirstButtonPlace{60.0f, -40.0f};
constexpr float kButtonStep = 120.0f;

using CTabMainHeroState_State = CTabPage<CLayerMainHeroState_State>;
using CTabMainHeroState_Skill = CTabPage<CLayerMainHeroState_Skill>;
using CTabMainHeroState_Advance = CTabPage<CLayerMainHeroState_Advance>;

// The title is given twice because it looks the same in both states of the tab; only the button
// frame behind it changes.
qel::CTabItem::Style titled(const char* title) {
    return makeTabStyle(kButtonFrames, {title, title});
}

} // namespace

bool CTabMainHeroState_Main::init(DragonType type) {
    if (!CTab::init())
        return false;
    layOutTabs(*this, kFirstButtonPlace, kButtonStep);
    addTabItem(CTabMainHeroState_State::create(titled("ui_020.png"), type));
    addTabItem(CTabMainHeroState_Skill::create(titled("ui_008.png"), type));
    addTabItem(CTabMainHeroState_Advance::create(titled("ui_009.png"), type));
    selectTabItem(0);
    return true;
}
