#include "libQel/widget/CScroll.h"

namespace qel {

using engine::Touch;
using engine::Vec2;

namespace {

constexpr float kSnapSeconds = 0.15f;

} // namespace

bool CScroll::init(engine::Size viewSize, ScrollDirection direction) {
    if (!CLayer::init())
        return false;
    m_pContainer = CLayer::create();
    m_pContainer->setAnchor({});
    m_pContainer->setTouchMode(TouchMode::Standard);
    addChild(m_pContainer);
    setViewSize(viewSize);
    setClippingToBounds(true);
    m_eDirection = direction;
    return true;
}

void CScroll::adopt(engine::Node& child) {
    child.setPlacedByCorner(false);
    if (&child == m_pContainer)
        CLayer::adopt(child);
    else
        m_pContainer->addChild(&child);
}

Vec2 CScroll::minContainerPosition() const {
    return getViewSize().toVec2() - getContainerSize().toVec2();
}

// A container smaller than the view stays at the origin.
Vec2 CScroll::withinBounds(Vec2 position) const {
    const Vec2 low = minContainerPosition();
    const Vec2 high = maxContainerPosition();
    return {std::min(std::max(position.x, low.x), high.x),
            std::min(std::max(position.y, low.y), high.y)};
}

void CScroll::setContainerPosition(Vec2 position) {
    if (!m_bBounceable)
        position = withinBounds(position);
    m_pContainer->setPosition(position);
    m_onScroll(this, position);
}

bool CScroll::touchBegan(const Touch& touch) {
    if (!CLayer::touchBegan(touch))
        return false;
    m_drag.begin(toLocal(touch.location));
    onScrollByDragBegan();
    return true;
}

void CScroll::touchMoved(const Touch& touch) {
    if (!m_drag.isActive())
        return;
    const Vec2 to = toLocal(touch.location);
    const Vec2 from = m_drag.easeTo(to);
    if (getViewRect().contains(touch.location))
        onScrollByDragMoved(from, to);
}

void CScroll::letGo() {
    m_drag.end();
    onScrollByDragEnded();
}

void CScroll::onScrollByDragBegan() {
    if (m_pSnap)
        m_pContainer->stopAction(m_pSnap);
}

void CScroll::onScrollByDragMoved(Vec2 from, Vec2 to) {
    Vec2 step = to - from;
    if (m_eDirection == ScrollDirection::Horizontal)
        step.y = 0.0f;
    else if (m_eDirection == ScrollDirection::Vertical)
        step.x = 0.0f;
    setContainerPosition(getContainerPosition() + step);
}

Vec2 CScroll::restingPlace() const {
    const Vec2 now = getContainerPosition();
    if (m_eDirection == ScrollDirection::Horizontal)
        return {withinBounds(now).x, now.y};
    if (m_eDirection == ScrollDirection::Vertical)
        return {now.x, withinBounds(now).y};
    return {};
}

void CScroll::onScrollByDragEnded() {
    m_pSnap = m_pContainer->runAction(
        engine::act::easeSineInOut(engine::act::moveTo(kSnapSeconds, restingPlace())));
}

} // namespace qel
