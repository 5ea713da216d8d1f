#pragma once

#include "game/data/MagicType.h"
#include "libQel/base/CSprite.h"
#include "libQel/event/CSubscriptions.h"

namespace engine {
class BitmapLabel;
}

namespace qel {
class CSlider;
}

/// The button of a special magic, with the number of its charges. It fills up again for a second
/// after each use. It only asks: whether there is a charge to spend is for the fire controller.
class CNirvanaButton : public qel::CSprite {
public:
    static CNirvanaButton* create(MagicType type) { return engine::create<CNirvanaButton>(type); }
    bool init(MagicType type);
    void onEnter() override;
    void onExit() override;

    MagicType getMagicType() const { return m_eMagicType; }
    bool getIsRechargeFull() const { return m_bIsRechargeFull; }

private:
    std::string pictureOf(const char* stem) const;
    bool addBadge();
    /// Shows the number of charges.
    void load();
    void recharge();
    void recharging(float percent);
    void onTouchEnded(qel::CSprite* sender, const engine::Touch& touch);

    qel::CSubscriptions m_events;
    MagicType m_eMagicType = MagicType::None;
    qel::CSlider* m_pGauge = nullptr;
    qel::CSprite* m_pGlow = nullptr;
    engine::BitmapLabel* m_pCountLabel = nullptr;
    bool m_bIsRechargeFull = false;
};
