/*
 * Builds rows of magic values and derives the gold price of a burst. Both init and copyWithZone go
 * through burstCost, so the same type, level, shots and attack give the same price. The setters
 * for those values do not recompute it, so a row changed through them keeps its price until it is
 * copied.
 */
#include "game/data/CDataMagic.h"

namespace {

int burstCost(MagicType type, int level, int shootCount, float attack) {
    constexpr float kGoldPerDamage = 0.01f;
    constexpr int kBlueAndGreenSurcharge = 3;
    constexpr int kGoldPerLevel = 4;

    // The range test rests on the order of the enumerators. These magics cost a flat sum by level,
    // 12 gold at level 3, whatever their shots and attack.
    if (type >= MagicType::BlackShot && type <= MagicType::PoisonSpear)
        return kGoldPerLevel * level;
    // Truncates before the surcharge: 3 shots of 250 make 7.5, cut to 7, so a blue shot costs 21
    // and not 22.
    const int cost = static_cast<int>(static_cast<float>(shootCount) * attack * kGoldPerDamage);
    const bool isSurcharged = type == MagicType::BlueShot || type == MagicType::GreenShot;
    return isSurcharged ? kBlueAndGreenSurcharge * cost : cost;
}

} // namespace

CDataMagic* CDataMagic::create(MagicType type, int level, int nextLevel, int nextCostGold,
                               int nextCostDiamont, float fireInterval, int fireCostGold,
                               int shootCount, float shootInterval, float speed, float attack,
                               float timeRange, float areaRange, float effectValue) {
    return engine::create<CDataMagic>(type, level, nextLevel, nextCostGold, nextCostDiamont,
                                      fireInterval, fireCostGold, shootCount, shootInterval, speed,
                                      attack, timeRange, areaRange, effectValue);
}

bool CDataMagic::init(MagicType type, int level, int nextLevel, int nextCostGold,
                      int nextCostDiamont, float fireInterval, int /*fireCostGold*/, int shootCount,
                      float shootInterval, float speed, float attack, float timeRange,
                      float areaRange, float effectValue) {
    m_eType = type;
    m_iLevel = level;
    m_iNextLevel = nextLevel;
    m_iNextCostGold = nextCostGold;
    m_iNextCostDiamont = nextCostDiamont;
    m_fFireInterval = fireInterval;
    m_iFireCostGold = burstCost(type, level, shootCount, attack);
    m_iShootCount = shootCount;
    m_fShootInterval = shootInterval;
    m_fSpeed = speed;
    m_fAttack = attack;
    m_fTimeRange = timeRange;
    m_fAreaRange = areaRange;
    m_fEffectValue = effectValue;
    return true;
}

CDataMagic* CDataMagic::copyWithZone() const {
    auto* row = engine::make<CDataMagic>(*this);
    // The copy constructor has brought over the old price, perhaps one set by hand, so it is
    // overwritten.
    row->m_iFireCostGold = burstCost(m_eType, m_iLevel, m_iShootCount, m_fAttack);
    return row;
}
