#include "libQel/widget/CJoystick.h"

#include "engine/core/Log.h"
#include "libQel/common/Screen.h"

namespace qel {

using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kSpringSeconds = 0.15f;

} // namespace

bool CJoystick::init(CSprite* background, CSprite* knob) {
    m_pBackground = background;
    m_pKnob = knob;
    if (background) {
        background->setTouchEnabled(true);
        background->listenTouchBegan(this, &CJoystick::onTouchBegan);
        background->listenTouchMoved(this, &CJoystick::onTouchMoved);
        background->listenTouchEnded(this, &CJoystick::onTouchEnded);
        background->listenTouchCancelled(this, &CJoystick::onTouchEnded);
    }
    addCentered(background);
    addCentered(knob);
    m_center = background ? background->getBounds().size().center() : PointCenter;
    engine::log::info("[CJoystick::init] m_centerPoint x=%f, y=%f", m_center.x, m_center.y);
    return true;
}

void CJoystick::addCentered(CSprite* part) {
    if (!part)
        return;
    part->setAnchor({0.5f, 0.5f});
    part->setPosition({});
    addChild(part);
}

void CJoystick::setValue(Vec2 value) {
    m_value = value;
    refresh();
}

void CJoystick::setValueByTouch(const Touch& touch) {
    const Node* pad = m_pBackground ? static_cast<Node*>(m_pBackground) : this;
    const Vec2 offset = pad->toLocal(touch.location) - m_center;
    const Vec2 value = offset.unit() * std::min(1.0f, offset.length() / m_fRadius);
    engine::log::info("[CJoystick::setValueByTouch] x=%f, y=%f", value.x, value.y);
    setValue(value);
}

void CJoystick::refresh() {
    if (!m_pKnob)
        return;
    if (m_pSpringBack)
        m_pKnob->stopAction(m_pSpringBack);
    m_pKnob->setPosition(m_value * m_fRadius);
}

void CJoystick::onTouchEnded() {
    m_value = {};
    if (m_pKnob) {
        m_pSpringBack = m_pKnob->runAction(
            engine::act::easeElasticOut(engine::act::moveTo(kSpringSeconds, {})));
    }
}

void CJoystick::setBlendFunc(engine::Blend blend) {
    for (CSprite* part : {m_pBackground, m_pKnob}) {
        if (part)
            part->setBlend(blend);
    }
}

} // namespace qel
