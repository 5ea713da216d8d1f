#include "game/battle/items/CProps.h"

#include "game/battle/Frames.h"

namespace {

/// The first picture of each stage is a quarter of its ground, mirrored about the screen's centre.
bool isGroundQuarter(int type) {
    return type == 10000 || type == 20000 || type == 30000 || type == 40000;
}

/// The two depths of the ground lie below all others, whatever their numbers.
int depthOf(int zOrder) {
    constexpr int kAboveGround = 10000;
    return zOrder == 10 || zOrder == 100 ? zOrder : zOrder + kAboveGround;
}

} // namespace

bool CProps::init(const CDataProps& record) {
    if (!CSprite::init() || !setFrameByName(frameName("prop_", record.getType())))
        return false;
    if (isGroundQuarter(record.getType()))
        setAnchor({record.getFlipX() ? 1.0f : 0.0f, record.getFlipY() ? 1.0f : 0.0f});
    setPosition(record.getPosition());
    setRotation(record.getRotation());
    setFlippedX(record.getFlipX());
    setFlippedY(record.getFlipY());
    setZOrder(depthOf(record.getZOrder()));
    return true;
}
