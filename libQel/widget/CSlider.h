#pragma once

#include "libQel/widget/CTrack.h"

namespace qel {

/// A bar that shows a value within a range, 0 to 100 at first, and that a finger can set. For a
/// bar that only shows, turn its touch off. The thumb is placed from the slider's origin, which is
/// the middle of the bar.
class CSlider : public CTrack {
public:
    static CSlider* create(const std::string& backgroundFrame, const std::string& progressFrame,
                           const std::string& thumbFrame = {}) {
        return engine::create<CSlider>(backgroundFrame, progressFrame, thumbFrame);
    }
    bool init(const std::string& backgroundFrame, const std::string& progressFrame,
              const std::string& thumbFrame = {});

    /// Clamps to the range.
    void setValue(float value);
    float getValue() const { return m_fValue; }
    void plusValue(float amount) { setValue(m_fValue + amount); }
    void minusValue(float amount) { setValue(m_fValue - amount); }
    void setValueByTouch(const engine::Touch& touch);

    // What it does with the background's touches.
    void onTouchBegan(CSprite*, const engine::Touch& touch) { setValueByTouch(touch); }
    void onTouchMoved(CSprite*, const engine::Touch& touch) { setValueByTouch(touch); }
    void onTouchEnded() const;

    /// A new range leaves the value as it is.
    void setMinValue(float value);
    float getMinValue() const { return m_fMinValue; }
    void setMaxValue(float value);
    float getMaxValue() const { return m_fMaxValue; }

    // A second range that is only kept for the owner: it does not limit the value.
    void setMinAllowedValue(float value) { m_fMinAllowedValue = value; }
    float getMinAllowedValue() const { return m_fMinAllowedValue; }
    void setMaxAllowedValue(float value) { m_fMaxAllowedValue = value; }
    float getMaxAllowedValue() const { return m_fMaxAllowedValue; }

    void refresh() override;

private:
    float m_fValue = 0.0f;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 100.0f;
    float m_fMinAllowedValue = 0.0f;
    float m_fMaxAllowedValue = 100.0f;
};

} // namespace qel
