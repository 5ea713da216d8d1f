#pragma once

#include "game/data/Dragon.h"
#include "libQel/widget/CTab.h"

/// The three tabs under a dragon's card, with their panels: stats, skill and advance.
class CTabMainHeroState_Main : public qel::CTab {
public:
    static CTabMainHeroState_Main* create(DragonType type) {
        return engine::create<CTabMainHeroState_Main>(type);
    }
    bool init(DragonType type);
};
