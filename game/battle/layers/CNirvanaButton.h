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

    /// Changes its pictures and its count to those of another special magic.
    void setMagicType(MagicType type);
    MagicType getMagicType() const { return m_eMagicType; }
    static float getRechargeTime() { return kRechargeSeconds; }
    bool getIsRechargeFull() const { return m_bIsRechargeFull; }

private:
    static constexpr float kRechargeSeconds = 1.0f;

    std::string pictureOf(const char* stem) const;
    bool addBadge();
    void refresh();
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
