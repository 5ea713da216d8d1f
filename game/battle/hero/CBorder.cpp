/*
 * Encloses a rectangle, centred on the border's position, with four thick walls lying just outside
 * its edges. Each wall is stored with its offset from the centre, from which setPosition places it
 * again.
 */
#include "game/battle/hero/CBorder.h"

#include "game/battle/BodyTag.h"
#include "libQel/physics/CPhysicsLayer.h"
#include "libQel/physics/CPhysicsSprite.h"
#include "libQel/physics/CPhysicsSpriteSetting.h"

bool CBorder::init(qel::CPhysicsLayer* layer, engine::Size size) {
    constexpr float kThickness = 200.0f;
    const engine::Size lying{size.width, kThickness};
    const engine::Size standing{kThickness, size.height};
    // Half the field plus half the wall: a height of 320 gives 260, so the wall spans 160 to 360
    // and its inner face lies on the edge.
    const engine::Vec2 up{0.0f, (size.height + kThickness) / 2.0f};
    const engine::Vec2 right{(size.width + kThickness) / 2.0f, 0.0f};
    return CPhysicsNode::init(layer) && addWall(layer, lying, up) && addWall(layer, lying, -up) &&
           addWall(layer, standing, -right) && addWall(layer, standing, right);
}

void CBorder::setPosition(engine::Vec2 position) {
    CPhysicsNode::setPosition(position);
    // The walls take positions in the same space as the border's own, so each has to be moved
    // along with it.
    for (const Wall& wall : m_walls)
        wall.sprite->setPosition(position + wall.offset);
}

bool CBorder::addWall(qel::CPhysicsLayer* layer, engine::Size size, engine::Vec2 offset) {
    // With all 16 bits set, the filter leaves it to the other fixture's category and mask whether
    // the two collide.
    constexpr uint16 kEverySide = 0xFFFF;
    qel::CPhysicsSpriteSetting setting;
    setting.world = layer->getB2World();
    setting.size = size;
    setting.position = getPosition() + offset;
    setting.fixtureDef.filter.categoryBits = kEverySide;
    setting.fixtureDef.filter.maskBits = kEverySide;

    qel::CPhysicsSprite* wall = qel::CPhysicsSprite::create(setting);
    if (!wall)
        return false;
    addChild(wall, 0, kWallTag);
    m_walls.push_back({wall, offset});
    return true;
}
