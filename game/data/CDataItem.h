#pragma once

#include "engine/core/Object.h"
#include "game/data/WayPoints.h"

/// One destructible item of a level. Its type is the number of its picture.
class CDataItem : public engine::Object {
public:
    /// An item pays a twentieth of its hit points in gold, whatever `gold` says.
    static CDataItem* create(float time, int type, float hp, float speed, int gold, int diamont,
                             const WayPoints* ways, engine::Vec2 start);
    bool init(float time, int type, float hp, float speed, int gold, int diamont,
              const WayPoints* ways, engine::Vec2 start);

    /// Seconds from the start of the battle.
    float getTime() const { return m_fTime; }
    void setTime(float value) { m_fTime = value; }
    int getType() const { return m_iType; }
    void setType(int value) { m_iType = value; }
    float getHp() const { return m_fHp; }
    void setHp(float value) { m_fHp = value; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float value) { m_fSpeed = value; }
    int getGold() const { return m_iGold; }
    void setGold(int value) { m_iGold = value; }
    int getDiamont() const { return m_iDiamont; }
    void setDiamont(int value) { m_iDiamont = value; }
    const WayPoints* getWayPointArray() const { return m_pWayPointArray; }
    void setWayPointArray(const WayPoints* value) { m_pWayPointArray = value; }
    engine::Vec2 getStartPosition() const { return m_startPosition; }
    void setStartPosition(engine::Vec2 value) { m_startPosition = value; }

private:
    float m_fTime = 0.0f;
    int m_iType = 0;
    float m_fHp = 0.0f;
    float m_fSpeed = 0.0f;
    int m_iGold = 0;
    int m_iDiamont = 0;
    const WayPoints* m_pWayPointArray = nullptr;
    engine::Vec2 m_startPosition;
};
