/*
 * Keeps the on/off value apart from where the thumb is shown, so that the value can flip at once
 * while the pictures follow. `setValue` brings both to the new end together; a press starts a
 * glide that feeds `setValueByTouch` step by step.
 */
#include "libQel/widget/CSwitch.h"

#include "libQel/action/CCallScale.h"

namespace qel {
namespace {

constexpr float kGlideSeconds = 0.1f;

float shareOf(bool isOn) {
    return isOn ? 1.0f : 0.0f;
}

} // namespace

bool CSwitch::init(CSprite* background, CSprite* progress, CSprite* thumb) {
    if (background)
        background->listenTouchBegan(this, &CSwitch::onTouchBegan);
    return CTrack::init(background, progress, thumb);
}

void CSwitch::setValue(bool isOn) {
    // A glide still under way would leave the thumb at the wrong end.
    if (m_pGlide && isOn != m_bValue)
        stopAction(m_pGlide);
    _setValue(isOn);
    refresh();
}

void CSwitch::onTouchBegan() {
    // The glide takes its ends from the old value, so it must be made before the flip. Having it
    // in `m_pGlide` by then also lets a listener that sets the value back stop it.
    m_pGlide = runAction(CCallScale::create(kGlideSeconds, shareOf(m_bValue), shareOf(!m_bValue),
                                            this, &CSwitch::setValueByTouch));
    _setValue(!m_bValue);
}

void CSwitch::_setValue(bool isOn) {
    m_bValue = isOn;
    m_fThumbShare = shareOf(isOn);
    m_onChange(this);
}

void CSwitch::setValueByTouch(float share) {
    m_fThumbShare = share;
    refresh();
}

void CSwitch::refresh() {
    if (CSprite* thumb = getThumbSprite()) {
        // The thumb stays inside the bar: with a length of 100 and a thumb of 20, it runs from -40
        // to 40 around the middle.
        const float room = getLength() - along(getDirection(), thumb->getContentSize().toVec2());
        thumb->setPosition(toward(getDirection(), (m_fThumbShare - 0.5f) * room));
    }
    showProgress(m_fThumbShare);
}

} // namespace qel
