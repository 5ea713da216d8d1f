#include "libQel/widget/CSlideEx.h"

#include "libQel/action/CCallInstant.h"
#include "libQel/action/CCallScale.h"

namespace qel {

using engine::Touch;
using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr float kSnapSeconds = 0.2f;
/// A drag must be longer than this, in points, to turn the page.
constexpr float kPageTurnDistance = 20.0f;
/// Points a second. A fling this fast lasts one second.
constexpr float kTopSpeed = 4000.0f;
constexpr engine::Rgba kDisabledTint{166, 166, 166, 100};

void offer(CButton* button, bool isOffered) {
    if (!button)
        return;
    const engine::Rgba tint = isOffered ? engine::Rgba{} : kDisabledTint;
    button->setColor(tint.rgb());
    button->setOpacity(tint.a);
    button->setEnabled(isOffered);
}

} // namespace

bool CSlideEx::init(engine::Size viewSize) {
    if (!CSprite::init())
        return false;
    setEnabled(m_bEnabled);
    setViewSize(viewSize);
    return true;
}

void CSlideEx::setEnabled(bool isEnabled) {
    m_bEnabled = isEnabled;
    setTouchEnabled(isEnabled);
}

void CSlideEx::setCount(int count) {
    m_iCount = count;
    if (m_pDotBar)
        m_pDotBar->setCount(count);
}

void CSlideEx::setDotBar(CDotBar* bar) {
    removeChild(m_pDotBar);
    m_pDotBar = bar;
    if (bar) {
        bar->setCount(m_iCount);
        bar->setValue(0);
    }
}

void CSlideEx::attach(engine::Ptr<CButton>& slot, CButton* button, void (CSlideEx::*turn)()) {
    removeChild(slot);
    slot = button;
    if (button) {
        button->setCascadesColor(true);
        button->setCascadesOpacity(true);
        button->listenTouch(this, turn);
    }
}

float CSlideEx::bounceMargin() const {
    return m_fMaxDistance == 0.0f ? 0.0f : m_fBounceDistance / m_fMaxDistance;
}

void CSlideEx::slideRefresh(float value) {
    if (std::isnan(value))
        return;
    const float margin = m_bBounceable ? bounceMargin() : 0.0f;
    m_fValue = std::min(std::max(value, 0.0f - margin), 1.0f + margin);
    m_onSlideRefresh(m_fValue);
}

engine::Action* CSlideEx::glide(float seconds, float to) {
    return CCallScale::create(seconds, m_fValue, to, this, &CSlideEx::slideRefresh);
}

void CSlideEx::slideTo(float value) {
    runAction(act::easeBackOut(glide(kSnapSeconds, value)));
}

void CSlideEx::slideRegain() {
    if (m_fValue < 0.0f || m_fValue > 1.0f)
        slideTo(std::clamp(m_fValue, 0.0f, 1.0f));
}

void CSlideEx::slideToIndex(int index) {
    if (m_iCount < 1) {
        refresh();
        return;
    }
    const int last = m_iCount - 1;
    m_iCurrentIndex = std::clamp(index, 0, last);
    if (m_pDotBar)
        m_pDotBar->setValue(m_iCurrentIndex);
    offer(m_pButtonPre, m_iCurrentIndex > 0);
    offer(m_pButtonNext, m_iCurrentIndex < last);
    slideTo(last == 0 ? 0.0f : static_cast<float>(m_iCurrentIndex) / static_cast<float>(last));
}

bool CSlideEx::touchBegan(const Touch& touch) {
    if (!CSprite::touchBegan(touch) || !m_bEnabled)
        return false;
    m_drag.begin(toLocal(touch.location));
    doSlideByDragBegan(m_drag.getStart(), m_drag.getStart(), 0.0f);
    return true;
}

void CSlideEx::touchMoved(const Touch& touch) {
    if (!m_drag.isActive() || !m_bEnabled)
        return;
    const Vec2 to = toLocal(touch.location);
    const Vec2 from = m_drag.moveTo(to);
    const float seconds = m_drag.takeLap();
    if (getViewRect().contains(touch.location))
        doSlideByDragMoved(from, to, seconds);
}

void CSlideEx::touchEnded(const Touch& touch) {
    if (m_bEnabled)
        letGo(touch, m_drag.getSeconds());
}

void CSlideEx::touchCancelled(const Touch& touch) {
    letGo(touch, 0.0f);
}

void CSlideEx::letGo(const Touch& touch, float seconds) {
    m_drag.end();
    doSlideByDragEnded(m_drag.getStart(), toLocal(touch.location), seconds);
}

float CSlideEx::forwardPart(Vec2 movement) const {
    return m_eDirection == Direction::Horizontal ? -movement.x : movement.y;
}

void CSlideEx::doSlideByDragBegan(Vec2 start, Vec2 current, float seconds) {
    if (m_pFling && m_pFling->isRunning()) {
        stopAction(m_pFling);
        slideRegain();
    }
    m_onSlideBegan(this, start, current, seconds);
}

void CSlideEx::doSlideByDragMoved(Vec2 from, Vec2 to, float seconds) {
    const float forward = forwardPart(to - from);
    const float change = forward / m_fMaxDistance;
    const float velocity = forward / seconds;
    if (std::isnan(change) || std::isnan(velocity))
        return;
    m_fVelocity = std::clamp(velocity, -kTopSpeed, kTopSpeed);
    slideRefresh(m_fValue + change);
    m_onSlideMoved(this, from, to, seconds);
}

void CSlideEx::doSlideByDragEnded(Vec2 start, Vec2 end, float seconds) {
    if (m_bIsContinuous)
        fling();
    else
        turnPage(forwardPart(end - start));
    m_onSlideEnded(this, start, end, seconds);
}

void CSlideEx::turnPage(float forward) {
    if (forward > kPageTurnDistance)
        slideToNext();
    else if (forward < -kPageTurnDistance)
        slideToPre();
    else
        slideToIndex(m_iCurrentIndex);
}

void CSlideEx::fling() {
    const float velocity = std::exchange(m_fVelocity, 0.0f);
    float seconds = std::sqrt(std::abs(velocity) / kTopSpeed);
    const float aim = m_fValue + velocity * seconds / 2.0f / m_fMaxDistance;
    const float goal = std::min(std::max(aim, -bounceMargin()), 1.0f + bounceMargin());
    if (goal != aim && velocity != 0.0f)
        seconds = std::abs((goal - m_fValue) * m_fMaxDistance / velocity);
    m_pFling = runAction(act::sequence({act::easeSineOut(glide(seconds, goal)),
                                        CCallInstant::create(this, &CSlideEx::slideRegain)}));
}

} // namespace qel
