#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/data/Dragon.h"
#include "libQel/base/CSprite.h"
#include "libQel/event/CSubscriptions.h"

/// One dragon's card on the upgrade page: its portrait, level and rank, the three panels that
/// raise them and, while it is locked, its price.
class CHeroStateItemBar : public qel::CSprite {
public:
    static CHeroStateItemBar* create(DragonType type) {
        return engine::create<CHeroStateItemBar>(type);
    }
    bool init(DragonType type);

    void onEnter() override;
    void onExit() override;

private:
    void addRankStars();
    void addUnlockButton();
    void refresh();
    void onTouchUnLockButton();

    DragonId m_eDragon = DragonId::None;
    qel::CSprite* m_pPortrait = nullptr;
    engine::BitmapLabel* m_pLevelLabel = nullptr;
    std::array<qel::CSprite*, kMaxAdvancedLevel> m_stars{};
    /// The price button and the words before it.
    qel::CSprite* m_pUnlockGroup = nullptr;
    qel::CSubscriptions m_subscriptions;
};
