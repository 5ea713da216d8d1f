#include "libQel/widget/CSlide.h"

namespace qel {

using engine::Touch;
using engine::Vec2;

bool CSlide::init(engine::Size viewSize) {
    if (!CLayer::init())
        return false;
    setTouchEnabled(true);
    setViewSize(viewSize);
    return true;
}

bool CSlide::touchBegan(const Touch& touch) {
    if (!CLayer::touchBegan(touch) || !m_bEnabled)
        return false;
    const Vec2 start = toLocal(touch.location);
    m_drag.begin(start);
    doSlideByDragBegan(start, start, 0.0f);
    return true;
}

void CSlide::touchMoved(const Touch& touch) {
    if (!m_bEnabled || !m_drag.isActive())
        return;
    const Vec2 to = toLocal(touch.location);
    const Vec2 from = m_drag.easeTo(to);
    if (!getViewRect().contains(touch.location))
        return;
    if (!m_stepTimer)
        m_stepTimer = m_drag;
    doSlideByDragMoved(from, to, m_stepTimer->takeLap());
}

void CSlide::touchEnded(const Touch& touch) {
    if (m_bEnabled && m_drag.isActive())
        letGo(touch);
}

void CSlide::letGo(const Touch& touch) {
    m_drag.end();
    doSlideByDragEnded(m_drag.getStart(), toLocal(touch.location), m_drag.getSeconds());
}

} // namespace qel
