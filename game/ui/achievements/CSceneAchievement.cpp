/*
 * Fills a menu scene with the achievement layer once the base has set itself up, and wraps it for
 * the director.
 */
#include "game/ui/achievements/CSceneAchievement.h"

#include "game/ui/achievements/CLayerAchievement.h"
#include "game/ui/common/Navigation.h"

engine::Scene* CSceneAchievement::scene() {
    return makeScene(create());
}

bool CSceneAchievement::init() {
    if (!CSceneMenu::init())
        return false;
    addChild(CLayerAchievement::create());
    return true;
}
