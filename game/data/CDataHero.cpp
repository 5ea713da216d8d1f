/*
 * Builds a hero record by passing five values through create to init, which stores them as they
 * come and reports success for any input.
 */
#include "game/data/CDataHero.h"

CDataHero* CDataHero::create(int type, float hp, float speed, const WayPoints* ways,
                             engine::Vec2 start) {
    return engine::create<CDataHero>(type, hp, speed, ways, start);
}

bool CDataHero::init(int type, float hp, float speed, const WayPoints* ways, engine::Vec2 start) {
    m_iType = type;
    m_fHp = hp;
    m_fSpeed = speed;
    m_pWayPointArray = ways;
    m_startPosition = start;
    return true;
}
