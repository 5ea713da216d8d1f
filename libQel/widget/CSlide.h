#pragma once

#include "libQel/base/CLayer.h"
#include "libQel/widget/CView.h"
#include "libQel/widget/Drag.h"
#include "libQel/widget/SlideListeners.h"

namespace qel {

/// A layer that only reports drags. Like any layer it claims touches anywhere, but it reports only
/// the moves within its view.
class CSlide : public CView<CLayer>, public SlideListeners<CSlide> {
public:
    static CSlide* create(engine::Size viewSize) { return engine::create<CSlide>(viewSize); }
    bool init(engine::Size viewSize);

    void setEnabled(bool isEnabled) { m_bEnabled = isEnabled; }
    bool getEnabled() const { return m_bEnabled; }

    // The three stages of a drag. Each only tells its listener.
    void doSlideByDragBegan(engine::Vec2 start, engine::Vec2 current, float seconds) {
        m_onSlideBegan(this, start, current, seconds);
    }
    void doSlideByDragMoved(engine::Vec2 from, engine::Vec2 to, float seconds) {
        m_onSlideMoved(this, from, to, seconds);
    }
    void doSlideByDragEnded(engine::Vec2 start, engine::Vec2 end, float seconds) {
        m_onSlideEnded(this, start, end, seconds);
    }

protected:
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override { letGo(touch); }

private:
    void letGo(const engine::Touch& touch);

    Drag m_drag;
    /// A step is timed from the step before it, even one of an earlier drag.
    std::optional<Drag> m_stepTimer;
    bool m_bEnabled = true;
};

} // namespace qel
