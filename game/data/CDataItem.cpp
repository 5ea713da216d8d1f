/*
 * Fills an item record from a level's values; the way points stay a borrowed pointer, so they must
 * outlive the item.
 */
#include "game/data/CDataItem.h"

namespace {
constexpr float kGoldPerHp = 0.05f;
}

CDataItem* CDataItem::create(float time, int type, float hp, float speed, int gold, int diamont,
                             const WayPoints* ways, engine::Vec2 start) {
    return engine::create<CDataItem>(time, type, hp, speed, gold, diamont, ways, start);
}

bool CDataItem::init(float time, int type, float hp, float speed, int /*gold*/, int diamont,
                     const WayPoints* ways, engine::Vec2 start) {
    m_fTime = time;
    m_iType = type;
    m_fHp = hp;
    m_fSpeed = speed;
    // The fraction is dropped: 250 hit points give 12 gold. A later setHp leaves this value as it
    // is.
    m_iGold = static_cast<int>(hp * kGoldPerHp);
    m_iDiamont = diamont;
    m_pWayPointArray = ways;
    m_startPosition = start;
    return true;
}
