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
