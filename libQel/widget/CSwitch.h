#pragma once

#include "libQel/widget/CTrack.h"

namespace qel {

/// An on/off switch, off at first. A press flips the value at once, and the thumb glides after it.
class CSwitch : public CTrack {
public:
    static CSwitch* create(CSprite* background, CSprite* progress, CSprite* thumb) {
        return engine::create<CSwitch>(background, progress, thumb);
    }
    static CSwitch* create(const std::string& backgroundFrame, const std::string& progressFrame,
                           const std::string& thumbFrame) {
        return create(createIfNamed(backgroundFrame), createIfNamed(progressFrame),
                      createIfNamed(thumbFrame));
    }
    bool init(CSprite* background, CSprite* progress, CSprite* thumb);

    /// Gets the switch each time the value is set, changed or not.
    void listenChange(auto... listener) { m_onChange = {listener...}; }

    /// The thumb jumps there.
    void setValue(bool isOn);
    bool getValue() const { return m_bValue; }
    void toggle() override { setValue(!m_bValue); }

    void refresh() override;

    /// What a press of the background does.
    void onTouchBegan();
    /// Sets the value and tells the listener, but leaves the pictures to the next `refresh`.
    void _setValue(bool isOn);
    /// Shows the thumb part of the way from off (0) to on (1), whatever the value is.
    void setValueByTouch(float share);

private:
    Listener<CSwitch*> m_onChange;
    engine::Ptr<engine::Action> m_pGlide;
    /// 0 at the off end and 1 at the on end.
    float m_fThumbShare = 0.0f;
    bool m_bValue = false;
};

} // namespace qel
