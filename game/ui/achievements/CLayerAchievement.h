#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/widget/CSlideEx.h"

/// The board of achievements, whose rows are dragged up and down behind its frame.
class CLayerAchievement : public qel::CLayer {
public:
    static CLayerAchievement* create() { return engine::create<CLayerAchievement>(); }
    bool init();

    void onEnter() override;

private:
    void addBoard();
    void addSlide();
    void addRows();
    void onSlideRefresh(float value);

    qel::CSlideEx* m_pSlide = nullptr;
    qel::CSprite* m_pRows = nullptr;
};
