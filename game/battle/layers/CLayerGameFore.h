#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"

class CCornerFlash;
class CEffectFollow;
class CPrizeFactory;

namespace qel {
class CSprite;
}

/// What lies on top of the battle: the pickups that monsters drop, the ring round a powered-up
/// dragon, the coloured corners of a skill and the banner of an advance point. It hears all it
/// needs from the event bus.
class CLayerGameFore : public qel::CLayer {
public:
    static CLayerGameFore* create();
    bool init();
    void onEnter() override;
    void onExit() override;

    const CPrizeFactory* getPrizeFactory() const { return m_pPrizes; }
    /// The steady ring, and the blinking one of the power's last seconds.
    const CEffectFollow* getEffectBullet() const { return m_pEffectBullet; }
    const CEffectFollow* getEffectBulletEnd() const { return m_pEffectBulletEnd; }

private:
    void onLoadPrize(qel::CEventData* data);
    void onSkillEffect();
    void onBullteEffect();
    /// Slides the banner of an advance point in and out.
    void doAction(qel::CEventData* data);
    void refresh(float seconds);

    qel::CSubscriptions m_events;
    CCornerFlash* m_pSkillCorners = nullptr;
    qel::CSprite* m_pBanner = nullptr;
    CPrizeFactory* m_pPrizes = nullptr;
    CEffectFollow* m_pEffectBullet = nullptr;
    CEffectFollow* m_pEffectBulletEnd = nullptr;
};
