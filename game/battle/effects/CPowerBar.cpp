/*
 * Shows a value as a progress strip cut to its share of the range, over a background of full
 * width. A new value is clamped, then the strip is cut, realigned and shown; a reset does the same
 * for a full bar but ends hidden. Both strips are children of the batch, so the bar places them
 * itself from its stored position.
 */
#include "game/battle/effects/CPowerBar.h"

#include "engine/actions/Actions.h"

namespace act = engine::act;

bool CPowerBar::Strip::init(const char* picture) {
    constexpr float kShownSeconds = 3.0f;
    constexpr float kFadeSeconds = 0.5f;
    sprite = qel::CSprite::create(picture);
    fading = act::sequence({act::wait(kShownSeconds), act::fadeOut(kFadeSeconds), act::hide()});
    return sprite != nullptr;
}

void CPowerBar::Strip::show() const {
    sprite->runAction(fading);
    // An earlier fade may have left the strip hidden and transparent, so both are restored.
    sprite->setVisible(true);
    sprite->setOpacity(255);
}

void CPowerBar::Strip::hide() const {
    sprite->stopAllActions();
    sprite->setVisible(false);
}

bool CPowerBar::init() {
    return m_background.init("share_091.png") && m_progress.init("share_092.png");
}

void CPowerBar::addTo(engine::Node& batch) const {
    batch.addChild(m_background.sprite);
    batch.addChild(m_progress.sprite);
}

void CPowerBar::reset(float maxValue, float minValue) {
    m_bActive = true;
    m_fMaxValue = maxValue;
    m_fMinValue = minValue;
    m_fValue = maxValue;
    refresh();
    hide();
}

void CPowerBar::recycle() {
    m_bActive = false;
    hide();
}

void CPowerBar::setValue(float value) {
    m_fValue = std::max(m_fMinValue, std::min(value, m_fMaxValue));
    refresh();
    show();
}

void CPowerBar::show() {
    m_background.show();
    m_progress.show();
}

void CPowerBar::hide() {
    m_background.hide();
    m_progress.hide();
}

void CPowerBar::setPosition(engine::Vec2 position) {
    m_position = position;
    refreshPosition();
}

void CPowerBar::refresh() {
    // The cut comes first, because the position depends on the width it leaves.
    refreshTextureRect();
    refreshPosition();
}

void CPowerBar::refreshTextureRect() {
    // The maximum must differ from the minimum, or this divides by zero.
    const float share = (m_fValue - m_fMinValue) / (m_fMaxValue - m_fMinValue);
    engine::Rect rect = m_progress.sprite->getTextureRect();
    // Measured against the background, since the progress strip's own width is already cut.
    rect.width = share * m_background.sprite->getContentSize().width;
    m_progress.sprite->setTextureRect(rect);
}

void CPowerBar::refreshPosition() {
    // Shifting by half the missing width keeps the left edges together. With a background of 80
    // and a share of 0.25, the strip is 20 wide, 60 is missing, and it moves 30 to the left.
    const float emptyWidth =
        m_background.sprite->getContentSize().width - m_progress.sprite->getTextureRect().width;
    m_background.sprite->setPosition(m_position);
    m_progress.sprite->setPosition(m_position - engine::Vec2{emptyWidth / 2.0f, 0.0f});
}
