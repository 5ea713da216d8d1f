/*
 * Keeps the picture number and placement of a piece of scenery as plain values that can be changed
 * after creation.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

/// One piece of scenery. Its type is the number of its picture.
class CDataProps : public engine::Object {
public:
    // The two flips stand side by side and have the same type, so swapped arguments still compile.
    static CDataProps* create(int type, engine::Vec2 position, float rotation, bool flipX,
                              bool flipY, int zOrder);
    bool init(int type, engine::Vec2 position, float rotation, bool flipX, bool flipY, int zOrder);

    int getType() const { return m_iType; }
    void setType(int value) { m_iType = value; }
    engine::Vec2 getPosition() const { return m_position; }
    void setPosition(engine::Vec2 value) { m_position = value; }
    /// Degrees, clockwise.
    float getRotation() const { return m_fRotation; }
    void setRotation(float value) { m_fRotation = value; }
    bool getFlipX() const { return m_bFlipX; }
    void setFlipX(bool value) { m_bFlipX = value; }
    bool getFlipY() const { return m_bFlipY; }
    void setFlipY(bool value) { m_bFlipY = value; }
    // Signed, so negative orders can be stored.
    int getZOrder() const { return m_iZOrder; }
    void setZOrder(int value) { m_iZOrder = value; }

private:
    // These defaults last until init, which overwrites every one of them.
    int m_iType = 0;
    engine::Vec2 m_position;
    float m_fRotation = 0.0f;
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    int m_iZOrder = 0;
};
