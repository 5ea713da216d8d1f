#pragma once

#include "game/ui/upgrade/CLayerUpgradePanel.h"

/// The panel of a dragon's level: its life, damage and speed ratings beside those of the top level.
class CLayerMainHeroState_State : public CLayerUpgradePanel {
public:
    static CLayerMainHeroState_State* create(DragonType type) {
        return engine::create<CLayerMainHeroState_State>(type);
    }
    bool init(DragonType type);

    // The ratings at level `n` as the player counts it, from 1, and at the dragon's present rank.
    static int countHeroLife(DragonType type, int n);
    static int countHeroHarm(DragonType type, int n);
    static int countHeroSpeed(DragonType type, int n);
    /// The gold that leads on from level `n`.
    static int countHeroUpGradeCoin(DragonType type, int n) {
        return Global::countHeroStateCoin(type, n);
    }

private:
    void refresh() override;

    std::vector<engine::BitmapLabel*> m_ratingLabels;
    engine::BitmapLabel* m_pNextLevelLabel = nullptr;
};
