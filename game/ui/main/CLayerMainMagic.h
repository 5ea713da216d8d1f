#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"
#include "libQel/widget/CSlideEx.h"

/// The magic page of the main menu: a sliding shelf with no cards on it. Nothing leads here.
class CLayerMainMagic : public qel::CLayer {
public:
    static CLayerMainMagic* create() { return engine::create<CLayerMainMagic>(); }
    bool init();

    void onEnter() override;
    void onExit() override;

private:
    void onSlideRefresh(float value);

    qel::CSlideEx* m_pSlide = nullptr;
    qel::CSprite* m_pShelf = nullptr;
    qel::CSubscriptions m_subscriptions;
};
