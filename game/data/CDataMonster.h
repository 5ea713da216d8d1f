#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "game/data/WayPoints.h"

#include <map>

/// One monster of a wave. Its kind's row of "json/monster.js" gives the base values and the factors
/// by which they grow with each level; its wave gives the time, level, grade and path.
class CDataMonster : public engine::Object {
public:
    using Table = std::map<int, engine::Ptr<CDataMonster>>;

    static CDataMonster* create(int id) { return engine::create<CDataMonster>(id); }
    bool init(int id);

    /// Reads every kind of monster, by id. Of two rows with one id, the first holds.
    static Table readTable();
    /// Reads one kind into a new record; null when the table lacks it.
    static CDataMonster* getDataMonster(int id);

    /// A new record with the same values and the very same path.
    CDataMonster* clone() const { return engine::make<CDataMonster>(*this); }

    // The base values, grown by the level and the grade.
    float getFullHp() const;
    float getDefence() const;
    /// Points per second.
    float getSpeed() const;
    int getGold() const;

    int getId() const { return m_iId; }
    void setId(int value) { m_iId = value; }
    /// Seconds from the start of the battle.
    float getTime() const { return m_fTime; }
    void setTime(float value) { m_fTime = value; }
    float getBaseHp() const { return m_fBaseHp; }
    void setBaseHp(float value) { m_fBaseHp = value; }
    float getBaseSpeed() const { return m_fBaseSpeed; }
    void setBaseSpeed(float value) { m_fBaseSpeed = value; }
    float getBaseDefence() const { return m_fBaseDefence; }
    void setBaseDefence(float value) { m_fBaseDefence = value; }
    int getBaseGold() const { return m_iBaseGold; }
    void setBaseGold(int value) { m_iBaseGold = value; }
    int getBaseDiamont() const { return m_iBaseDiamont; }
    void setBaseDiamont(int value) { m_iBaseDiamont = value; }
    float getFactorHp() const { return m_fFactorHp; }
    void setFactorHp(float value) { m_fFactorHp = value; }
    float getFactorSpeed() const { return m_fFactorSpeed; }
    void setFactorSpeed(float value) { m_fFactorSpeed = value; }
    float getFactorDefence() const { return m_fFactorDefence; }
    void setFactorDefence(float value) { m_fFactorDefence = value; }
    float getFactorGold() const { return m_fFactorGold; }
    void setFactorGold(float value) { m_fFactorGold = value; }
    float getFactorDiamont() const { return m_fFactorDiamont; }
    void setFactorDiamont(float value) { m_fFactorDiamont = value; }
    int getType() const { return m_iType; }
    void setType(int value) { m_iType = value; }
    int getGrade() const { return m_iGrade; }
    void setGrade(int value) { m_iGrade = value; }
    int getLevel() const { return m_iLevel; }
    void setLevel(int value) { m_iLevel = value; }
    const WayPoints* getWayPointArray() const { return m_pWayPointArray; }
    void setWayPointArray(const WayPoints* value) { m_pWayPointArray = value; }
    engine::Vec2 getStartPosition() const { return m_startPosition; }
    void setStartPosition(engine::Vec2 value) { m_startPosition = value; }
    /// Added to every way point.
    engine::Vec2 getOffsetPoint() const { return m_offsetPoint; }
    void setOffsetPoint(engine::Vec2 value) { m_offsetPoint = value; }
    int getFrameCount() const { return m_iFrameCount; }
    void setFrameCount(int value) { m_iFrameCount = value; }
    /// Seconds.
    float getFrameInterval() const { return m_fFrameInterval; }
    void setFrameInterval(float value) { m_fFrameInterval = value; }
    float getDamage() const { return m_fDamage; }
    void setDamage(float value) { m_fDamage = value; }
    /// Whether it is drawn above the front scenery.
    bool getIsTop() const { return m_bIsTop; }
    void setIsTop(bool value) { m_bIsTop = value; }

private:
    float grow(float base, float perLevel, float perGrade) const;

    int m_iId = 0;
    float m_fTime = 0.0f;
    float m_fBaseHp = 0.0f;
    float m_fBaseSpeed = 0.0f;
    float m_fBaseDefence = 0.0f;
    int m_iBaseGold = 0;
    int m_iBaseDiamont = 0;
    float m_fFactorHp = 0.0f;
    float m_fFactorSpeed = 0.0f;
    float m_fFactorDefence = 0.0f;
    float m_fFactorGold = 0.0f;
    float m_fFactorDiamont = 0.0f;
    int m_iType = 1;
    int m_iGrade = 1;
    int m_iLevel = 1;
    const WayPoints* m_pWayPointArray = nullptr;
    engine::Vec2 m_startPosition;
    engine::Vec2 m_offsetPoint;
    int m_iFrameCount = 0;
    float m_fFrameInterval = 0.08f;
    float m_fDamage = 0.0f;
    bool m_bIsTop = false;
};
