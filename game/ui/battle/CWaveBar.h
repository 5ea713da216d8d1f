#pragma once

#include "libQel/base/CSprite.h"
#include "libQel/event/CSubscriptions.h"

/// The track at the top of the battle: the level's number, and a marker that moves along as the
/// level's monsters go.
class CWaveBar : public qel::CSprite {
public:
    static CWaveBar* create() { return engine::create<CWaveBar>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

private:
    void onReload(qel::CEventData* payload);

    qel::CSprite* m_pMarker = nullptr;
    qel::CSubscriptions m_subscriptions;
};
