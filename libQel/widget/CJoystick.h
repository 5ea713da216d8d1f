#pragma once

#include "libQel/base/CSprite.h"

namespace qel {

/// A thumb stick. Its knob follows a finger that lands on the background, as far as the radius,
/// and springs back when it is lifted. Either sprite may be missing.
class CJoystick : public engine::Node {
public:
    static CJoystick* create(CSprite* background, CSprite* knob) {
        return engine::create<CJoystick>(background, knob);
    }
    static CJoystick* create(const std::string& backgroundFrame, const std::string& knobFrame) {
        return create(CSprite::createIfNamed(backgroundFrame), CSprite::createIfNamed(knobFrame));
    }
    bool init(CSprite* background, CSprite* knob);

    /// The knob's offset in radii.
    void setValue(engine::Vec2 value);
    engine::Vec2 getValue() const { return m_value; }
    void setValueByTouch(const engine::Touch& touch);

    // What it does with the background's touches. A cancelled touch counts as ended.
    void onTouchBegan(CSprite*, const engine::Touch& touch) { setValueByTouch(touch); }
    void onTouchMoved(CSprite*, const engine::Touch& touch) { setValueByTouch(touch); }
    void onTouchEnded();

    /// In points.
    void setRadius(float radius) { m_fRadius = radius; }
    float getRadius() const { return m_fRadius; }
    /// Puts the knob where the value says.
    void refresh();

    void setBlendFunc(engine::Blend blend);

    // The setters leave it to the caller to add the new sprite and to remove the old one.
    void setBackgroundSprite(CSprite* background) { m_pBackground = background; }
    CSprite* getBackgroundSprite() const { return m_pBackground; }
    void setJoystickSprite(CSprite* knob) { m_pKnob = knob; }
    CSprite* getJoystickSprite() const { return m_pKnob; }

private:
    void addCentered(CSprite* part);

    engine::Ptr<CSprite> m_pBackground;
    engine::Ptr<CSprite> m_pKnob;
    engine::Ptr<engine::Action> m_pSpringBack;
    engine::Vec2 m_value;
    /// In the background's space.
    engine::Vec2 m_center;
    float m_fRadius = 50.0f;
};

} // namespace qel
