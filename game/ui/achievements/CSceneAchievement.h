#pragma once

#include "game/ui/menu/CSceneMenu.h"

/// The scene that lists the achievements and pays their rewards.
class CSceneAchievement : public CSceneMenu {
public:
    static engine::Scene* scene();
    static CSceneAchievement* create() { return engine::create<CSceneAchievement>(); }
    bool init();
};
