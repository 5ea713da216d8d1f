#pragma once

#include "libQel/widget/CButton.h"
#include "libQel/widget/CDotBar.h"
#include "libQel/widget/CView.h"
#include "libQel/widget/Drag.h"
#include "libQel/widget/SlideListeners.h"

namespace qel {

/// Turns drags within its view into one value, which rests between 0 and 1 and grows with a drag
/// to the left or upwards. It moves nothing itself: the owner places its content from the value
/// in `listenSlideRefresh`. Let go, it snaps to a page, or when continuous flies on and slows.
class CSlideEx : public CClippingView<CSprite>, public SlideListeners<CSlideEx> {
public:
    static CSlideEx* create(engine::Size viewSize) { return engine::create<CSlideEx>(viewSize); }
    bool init(engine::Size viewSize);

    /// Gets the value each time it is set, changed or not.
    void listenSlideRefresh(auto... listener) { m_onSlideRefresh = {listener...}; }
    float getValue() const { return m_fValue; }

    /// Sets the value at once, within the bounce margin.
    void slideRefresh(float value);
    /// Back to 0 at once.
    void refresh() { slideRefresh(0.0f); }
    /// Glides to a value.
    void slideTo(float value);
    /// Glides back to the nearer end, if it is beyond one.
    void slideRegain();
    /// Glides to a page; the first is at 0 and the last at 1.
    void slideToIndex(int index);
    void slideToPre() { slideToIndex(m_iCurrentIndex - 1); }
    void slideToNext() { slideToIndex(m_iCurrentIndex + 1); }
    int getCurrentIndex() const { return m_iCurrentIndex; }

    void setEnabled(bool isEnabled);
    bool getEnabled() const { return m_bEnabled; }
    void setDirection(Direction direction) { m_eDirection = direction; }
    Direction getDirection() const { return m_eDirection; }
    void setIsContinuous(bool isContinuous) { m_bIsContinuous = isContinuous; }
    bool getIsContinuous() const { return m_bIsContinuous; }
    /// The number of pages.
    void setCount(int count);
    int getCount() const { return m_iCount; }
    /// The length, in points, of a drag that changes the value by 1.
    void setMaxDistance(float distance) { m_fMaxDistance = distance; }
    float getMaxDistance() const { return m_fMaxDistance; }
    /// Whether it may go beyond its ends, and by how many points.
    void setBounceable(bool isBounceable) { m_bBounceable = isBounceable; }
    bool getBounceable() const { return m_bBounceable; }
    void setBounceDistance(float distance) { m_fBounceDistance = distance; }
    float getBounceDistance() const { return m_fBounceDistance; }

    // Companions that follow the page. The caller places them and adds them to the scene.

    void setDotBar(CDotBar* bar);
    CDotBar* getDotBar() const { return m_pDotBar; }
    void setButtonPre(CButton* button) {
        attach(m_pButtonPre, button, &CSlideEx::onTouchButtonPre);
    }
    CButton* getButtonPre() const { return m_pButtonPre; }
    void setButtonNext(CButton* button) {
        attach(m_pButtonNext, button, &CSlideEx::onTouchButtonNext);
    }
    CButton* getButtonNext() const { return m_pButtonNext; }

    // What the two buttons do.
    void onTouchButtonPre() { slideToPre(); }
    void onTouchButtonNext() { slideToNext(); }

    // The three stages of a drag, in its own space. Touches call them, and so may whoever has
    // another source of drags.
    void doSlideByDragBegan(engine::Vec2 start, engine::Vec2 current, float seconds);
    void doSlideByDragMoved(engine::Vec2 from, engine::Vec2 to, float seconds);
    void doSlideByDragEnded(engine::Vec2 start, engine::Vec2 end, float seconds);

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

private:
    void attach(engine::Ptr<CButton>& slot, CButton* button, void (CSlideEx::*turn)());
    /// How many points a movement goes toward the higher values.
    float forwardPart(engine::Vec2 movement) const;
    float bounceMargin() const;
    void letGo(const engine::Touch& touch, float seconds);
    void turnPage(float forward);
    void fling();
    engine::Action* glide(float seconds, float to);

    Drag m_drag;
    ValueHandler m_onSlideRefresh;
    engine::Ptr<engine::Action> m_pFling;
    engine::Ptr<CDotBar> m_pDotBar;
    engine::Ptr<CButton> m_pButtonPre;
    engine::Ptr<CButton> m_pButtonNext;
    Direction m_eDirection = Direction::Horizontal;
    float m_fValue = 0.0f;
    /// Of the last drag step, in points a second toward the higher values.
    float m_fVelocity = 0.0f;
    float m_fMaxDistance = 0.0f;
    float m_fBounceDistance = 300.0f;
    int m_iCount = 0;
    int m_iCurrentIndex = 0;
    bool m_bEnabled = true;
    bool m_bIsContinuous = false;
    bool m_bBounceable = true;
};

} // namespace qel
