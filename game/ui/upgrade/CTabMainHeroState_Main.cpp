#include "game/ui/upgrade/CTabMainHeroState_Main.h"

#include "game/ui/menu/Tabs.h"
#include "game/ui/upgrade/CLayerMainHeroState_Advance.h"
#include "game/ui/upgrade/CLayerMainHeroState_Skill.h"
#include "game/ui/upgrade/CLayerMainHeroState_State.h"

namespace {

constexpr TabFrames kButtonFrames{"ui_022.png", "ui_023.png"};
constexpr engine::Vec2 kFirstButtonPlace{60.0f, -40.0f};
constexpr float kButtonStep = 120.0f;

} // namespace

bool CTabMainHeroState_Main::init(DragonType type) {
    if (!CTab::init())
        return false;
    layOutTabs(*this, kFirstButtonPlace, kButtonStep);
    const auto addPanel = [this](const char* title, engine::Node* panel) {
        addTab(*this, kButtonFrames, {title, title}, panel);
    };
    addPanel("ui_020.png", CLayerMainHeroState_State::create(type));
    addPanel("ui_008.png", CLayerMainHeroState_Skill::create(type));
    addPanel("ui_009.png", CLayerMainHeroState_Advance::create(type));
    selectTabItem(0);
    return true;
}
