/*
 * Copies the placement values into a new piece of scenery; init refuses nothing, so unusual values
 * are stored as given.
 */
#include "game/data/CDataProps.h"

CDataProps* CDataProps::create(int type, engine::Vec2 position, float rotation, bool flipX,
                               bool flipY, int zOrder) {
    return engine::create<CDataProps>(type, position, rotation, flipX, flipY, zOrder);
}

bool CDataProps::init(int type, engine::Vec2 position, float rotation, bool flipX, bool flipY,
                      int zOrder) {
    m_iType = type;
    m_position = position;
    m_fRotation = rotation;
    m_bFlipX = flipX;
    m_bFlipY = flipY;
    m_iZOrder = zOrder;
    return true;
}
