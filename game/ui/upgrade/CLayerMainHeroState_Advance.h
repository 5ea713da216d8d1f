#pragma once

#include "game/ui/upgrade/CLayerUpgradePanel.h"

/// The panel of a dragon's rank: the essence it has gathered, and what the next star needs.
class CLayerMainHeroState_Advance : public CLayerUpgradePanel {
public:
    static CLayerMainHeroState_Advance* create(DragonType type) {
        return engine::create<CLayerMainHeroState_Advance>(type);
    }
    bool init(DragonType type);

    /// The essence that leads on from rank `n`.
    static int countAdvanceCoin(DragonType type, int n) {
        return Global::countHeroAdvanceCoin(type, n);
    }

private:
    void refresh() override;

    engine::BitmapLabel* m_pPointsLabel = nullptr;
    engine::BitmapLabel* m_pNextLevelLabel = nullptr;
};
