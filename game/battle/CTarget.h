#pragma once

#include "game/battle/CBattleBody.h"
#include "game/battle/effects/CPowerBar.h"

/// What magic can destroy, a monster or an item: it has life, a bar that shows it, and a reward.
class CTarget : public CBattleBody {
public:
    float getHp() const { return m_fHp; }
    float getMaxHp() const { return m_fMaxHp; }
    /// Clamps to the range of its life, and shows the life bar.
    void setHp(float hp);
    void plusHp(float gain) { setHp(m_fHp + gain); }
    void minusHp(float damage) { setHp(m_fHp - damage); }

    int getGold() const { return m_iGold; }
    int getDiamont() const { return m_iDiamont; }

    const CPowerBar* getPowerBar() const { return m_pPowerBar; }
    /// The bar is its own until it is recycled.
    void setPowerBar(CPowerBar* bar);

protected:
    static constexpr float kMinHp = 0.0f;

    /// Fills its life.
    void resetTarget(float maxHp, int gold, int diamont);
    bool isDestroyed() const { return m_fHp == kMinHp; }

    CPowerBar* m_pPowerBar = nullptr;

private:
    float m_fHp = kMinHp;
    float m_fMaxHp = 100.0f;
    int m_iGold = 0;
    int m_iDiamont = 0;
};
