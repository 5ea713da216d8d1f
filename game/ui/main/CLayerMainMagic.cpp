/*
 * Slides an empty shelf sprite sideways: the slide reports a value, and the shelf moves left from
 * the centre by that share of the shelf length.
 */
#include "game/ui/main/CLayerMainMagic.h"

#include "game/data/Events.h"
#include "game/ui/common/Placing.h"

namespace {

// Five steps of a card plus half the spare width: on a screen 1136 wide, 5 * (726 + 117) = 4215
// points.
float shelfLength() {
    constexpr float kCardWidth = 726.0f;
    constexpr float kMargins = 176.0f;
    constexpr float kStepCount = 5.0f;
    return kStepCount * (kCardWidth + (ScreenSize.width - kMargins - kCardWidth) / 2.0f);
}

} // namespace

bool CLayerMainMagic::init() {
    if (!CLayer::init())
        return false;
    m_pSlide = addAt(this, qel::CSlideEx::create(ScreenSize), PointCenter);
    m_pSlide->setMaxDistance(shelfLength());
    m_pSlide->listenSlideRefresh(this, &CLayerMainMagic::onSlideRefresh);
    m_pShelf = addSprite(m_pSlide, "", PointCenter);
    return true;
}

void CLayerMainMagic::onEnter() {
    CLayer::onEnter();
    m_subscriptions.add(event::kPlayerGuideSlider, [this] { m_pSlide->slideToIndex(1); });
}

void CLayerMainMagic::onExit() {
    m_subscriptions.clear();
    CLayer::onExit();
}

void CLayerMainMagic::onSlideRefresh(float value) {
    m_pShelf->setPosition({PointCenter.x - value * shelfLength(), PointCenter.y});
}
