/*
 * Keeps a target's life between zero and its maximum, and passes each change made through setHp to
 * the bar, if there is one.
 */
#include "game/battle/CTarget.h"

void CTarget::setHp(float hp) {
    m_fHp = std::max(kMinHp, std::min(hp, m_fMaxHp));
    if (m_pPowerBar)
        m_pPowerBar->setValue(m_fHp);
}

void CTarget::setPowerBar(CPowerBar* bar) {
    m_pPowerBar = bar;
    place(m_pPowerBar, getTop());
}

void CTarget::resetTarget(float maxHp, int gold, int diamont) {
    m_fMaxHp = maxHp;
    m_fHp = std::max(kMinHp, maxHp);
    m_iGold = gold;
    m_iDiamont = diamont;
}
