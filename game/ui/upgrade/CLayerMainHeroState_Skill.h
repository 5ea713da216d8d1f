#pragma once

#include "game/ui/upgrade/CLayerUpgradePanel.h"

/// The panel of a dragon's skill: its description, with the figures of its level in the gaps.
class CLayerMainHeroState_Skill : public CLayerUpgradePanel {
public:
    static CLayerMainHeroState_Skill* create(DragonType type) {
        return engine::create<CLayerMainHeroState_Skill>(type);
    }
    bool init(DragonType type);

    /// The damage, or the percentage, at level `n` as the player counts it, from 1.
    static int countSkillHarm(DragonType type, int n);
    /// In seconds, the same at every level; 0 for a skill that is over at once.
    static int countSkillTime(DragonType type);
    /// The gold or diamonds that lead on from level `n`.
    static int countSkillCoin(DragonType type, int n) {
        return Global::countHeroSkillCoin(type, n);
    }

private:
    void addDescription();
    void refresh() override;

    engine::BitmapLabel* m_pLevelLabel = nullptr;
    engine::BitmapLabel* m_pHarmLabel = nullptr;
    engine::BitmapLabel* m_pNextLevelLabel = nullptr;
};
