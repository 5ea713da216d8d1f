#include "libQel/widget/CDotBar.h"

namespace qel {

bool CDotBar::init(const std::string& normalFrame, const std::string& currentFrame) {
    m_sNormalFrame = normalFrame;
    m_sCurrentFrame = currentFrame;
    m_pCurrentDot = CSprite::create(currentFrame);
    addChild(m_pCurrentDot);
    refresh();
    return true;
}

void CDotBar::setCount(int count) {
    m_iCount = std::clamp(count, 0, kMostDots);
    setValue(m_iValue);
}

void CDotBar::setValue(int value) {
    m_iValue = std::min(std::max(value, 0), m_iCount - 1);
    refresh();
}

void CDotBar::setDirection(Direction direction) {
    m_eDirection = direction;
    refresh();
}

void CDotBar::refresh() {
    m_pCurrentDot->setVisible(false);
    for (CSprite* dot : m_normalDots)
        dot->setVisible(false);

    const float middle = static_cast<float>(m_iCount - 1) / 2.0f;
    size_t normalDotsUsed = 0;
    for (int index = 0; index < m_iCount; ++index) {
        CSprite* dot = index == m_iValue ? m_pCurrentDot.get() : normalDot(normalDotsUsed++);
        dot->setVisible(true);
        dot->setPosition(toward(m_eDirection, (static_cast<float>(index) - middle) * m_fSpace));
    }
}

CSprite* CDotBar::normalDot(size_t index) {
    if (index == m_normalDots.size())
        addChild(m_normalDots.emplace_back(CSprite::create(m_sNormalFrame)));
    return m_normalDots[index];
}

} // namespace qel
