/*
 * Turns touches on the background into a value, and the value into pictures. A press or move
 * becomes a share of the bar's length, then a value, which `setValue` clamps before `refresh`
 * works the share out again for the thumb and the progress picture. A new bound goes straight to
 * `refresh`.
 */
#include "libQel/widget/CSlider.h"

#include "engine/core/Log.h"

namespace qel {

bool CSlider::init(const std::string& backgroundFrame, const std::string& progressFrame,
                   const std::string& thumbFrame) {
    CSprite* background = CSprite::create(backgroundFrame);
    background->listenTouchBegan(this, &CSlider::onTouchBegan);
    background->listenTouchMoved(this, &CSlider::onTouchMoved);
    background->listenTouchEnded(this, &CSlider::onTouchEnded);
    return CTrack::init(background, CSprite::create(progressFrame), CSprite::create(thumbFrame));
}

void CSlider::setValue(float value) {
    // A NaN fails both comparisons and ends up as the minimum.
    m_fValue = value > m_fMaxValue ? m_fMaxValue : std::max(m_fMinValue, value);
    refresh();
}

void CSlider::setValueByTouch(const engine::Touch& touch) {
    // With a range of 20 to 60 and a length of 200, a touch at 50 gives a share of 0.25 and a
    // value of 30.
    const float share = along(getDirection(), getTrack().toLocal(touch.location)) / getLength();
    setValue(m_fMinValue + share * (m_fMaxValue - m_fMinValue));
}

void CSlider::onTouchEnded() const {
    engine::log::info("[CSlider::onTouchEnded]");
}

void CSlider::setMinValue(float value) {
    m_fMinValue = value;
    refresh();
}

void CSlider::setMaxValue(float value) {
    m_fMaxValue = value;
    refresh();
}

void CSlider::refresh() {
    const float range = m_fMaxValue - m_fMinValue;
    // An empty range would divide by zero, so it shows as share 0.
    const float share = range == 0.0f ? 0.0f : (m_fValue - m_fMinValue) / range;
    if (CSprite* thumb = getThumbSprite()) {
        // Across the bar, the thumb stays where its owner has put it.
        engine::Vec2 place = thumb->getPosition();
        (getDirection() == Direction::Horizontal ? place.x : place.y) = share * getLength();
        thumb->setPosition(place);
    }
    showProgress(share);
}

} // namespace qel
