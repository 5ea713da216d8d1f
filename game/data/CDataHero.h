/*
 * Carries a type, hp, speed, route and start point from whoever creates the record to whoever
 * builds the body, and lets each of them be read or replaced on its own.
 */
#pragma once

#include "engine/core/Object.h"
#include "game/data/WayPoints.h"

/// What the dragon's body is made from.
class CDataHero : public engine::Object {
public:
    static CDataHero* create(int type, float hp, float speed, const WayPoints* ways,
                             engine::Vec2 start);
    bool init(int type, float hp, float speed, const WayPoints* ways, engine::Vec2 start);

    int getType() const { return m_iType; }
    void setType(int value) { m_iType = value; }
    float getHp() const { return m_fHp; }
    void setHp(float value) { m_fHp = value; }
    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float value) { m_fSpeed = value; }
    const WayPoints* getWayPointArray() const { return m_pWayPointArray; }
    void setWayPointArray(const WayPoints* value) { m_pWayPointArray = value; }
    engine::Vec2 getStartPosition() const { return m_startPosition; }
    void setStartPosition(engine::Vec2 value) { m_startPosition = value; }

private:
    int m_iType = 0;
    float m_fHp = 0.0f;
    float m_fSpeed = 0.0f;
    // A bare pointer: the record does not own the way points, so they must live for as long as it
    // is used to reach them.
    const WayPoints* m_pWayPointArray = nullptr;
    engine::Vec2 m_startPosition;
};
