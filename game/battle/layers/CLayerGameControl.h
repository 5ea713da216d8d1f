#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"

class CCornerFlash;

/// The battle's two buttons, for the dragon's skill and for the nuclear bomb, and the red flash in
/// the corners when the dragon is hurt.
class CLayerGameControl : public qel::CLayer {
public:
    static CLayerGameControl* create();
    bool init();
    void onEnter() override;
    void onExit() override;

private:
    void onHeroHurt();

    qel::CSubscriptions m_events;
    CCornerFlash* m_pHurtCorners = nullptr;
};
