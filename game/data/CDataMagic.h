#pragma once

#include "engine/core/Object.h"
#include "game/data/MagicType.h"

/// One magic at one level: a row of "json/magic.js", owned by CDataApp.
class CDataMagic : public engine::Object {
public:
    /// Works the cost of a burst out from the other values, whatever `fireCostGold` says.
    static CDataMagic* create(MagicType type, int level, int nextLevel, int nextCostGold,
                              int nextCostDiamont, float fireInterval, int fireCostGold,
                              int shootCount, float shootInterval, float speed, float attack,
                              float timeRange, float areaRange, float effectValue);
    bool init(MagicType type, int level, int nextLevel, int nextCostGold, int nextCostDiamont,
              float fireInterval, int fireCostGold, int shootCount, float shootInterval,
              float speed, float attack, float timeRange, float areaRange, float effectValue);

    /// A row of zeros, to be filled through the setters.
    static CDataMagic* create() { return engine::make<CDataMagic>(); }

    /// A new row with the same values, but for the cost of a burst, which is worked out afresh.
    /// There is no zone to hand in: the copy is always a new row.
    CDataMagic* copyWithZone() const;

    MagicType getType() const { return m_eType; }
    void setType(MagicType value) { m_eType = value; }
    int getLevel() const { return m_iLevel; }
    void setLevel(int value) { m_iLevel = value; }
    int getNextLevel() const { return m_iNextLevel; }
    void setNextLevel(int value) { m_iNextLevel = value; }
    int getNextCostGold() const { return m_iNextCostGold; }
    void setNextCostGold(int value) { m_iNextCostGold = value; }
    int getNextCostDiamont() const { return m_iNextCostDiamont; }
    void setNextCostDiamont(int value) { m_iNextCostDiamont = value; }
    /// Seconds from the last shot of a burst to the next burst.
    float getFireInterval() const { return m_fFireInterval; }
    void setFireInterval(float value) { m_fFireInterval = value; }
    /// Gold for each burst.
    int getFireCostGold() const { return m_iFireCostGold; }
    void setFireCostGold(int value) { m_iFireCostGold = value; }
    /// Shots in a burst.
    int getShootCount() const { return m_iShootCount; }
    void setShootCount(int value) { m_iShootCount = value; }
    /// Seconds between the shots of a burst.
    float getShootInterval() const { return m_fShootInterval; }
    void setShootInterval(float value) { m_fShootInterval = value; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float value) { m_fSpeed = value; }
    /// As the table gives it; for what a hit deals, ask CDataApp::getBattleAttack.
    float getAttack() const { return m_fAttack; }
    void setAttack(float value) { m_fAttack = value; }
    /// Seconds that the effect lasts.
    float getTimeRange() const { return m_fTimeRange; }
    void setTimeRange(float value) { m_fTimeRange = value; }
    /// A tenth of the blast's radius in points.
    float getAreaRange() const { return m_fAreaRange; }
    void setAreaRange(float value) { m_fAreaRange = value; }
    float getEffectValue() const { return m_fEffectValue; }
    void setEffectValue(float value) { m_fEffectValue = value; }

private:
    MagicType m_eType = MagicType::None;
    int m_iLevel = 0;
    int m_iNextLevel = 0;
    int m_iNextCostGold = 0;
    int m_iNextCostDiamont = 0;
    float m_fFireInterval = 0.0f;
    int m_iFireCostGold = 0;
    int m_iShootCount = 0;
    float m_fShootInterval = 0.0f;
    float m_fSpeed = 0.0f;
    float m_fAttack = 0.0f;
    float m_fTimeRange = 0.0f;
    float m_fAreaRange = 0.0f;
    float m_fEffectValue = 0.0f;
};
