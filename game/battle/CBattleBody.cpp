/*
 * Builds a sprite with a physics body that reports contacts, and switches it between being in play
 * and being parked. `initBody` sets up the body and its contact filter and leaves it out of play.
 * `launch` and `park` then go through `setInPlay`, which keeps the flag, the visibility and the
 * body in step.
 */
#include "game/battle/CBattleBody.h"

#include "libQel/common/Screen.h"
#include "libQel/physics/CPhysicsLayer.h"

bool CBattleBody::initBody(qel::CPhysicsLayer* layer, const std::string& picture,
                           const Build& build) {
    constexpr float kDensity = 1.5f;
    const Side opponents = build.side == Side::Dragon ? Side::Foes : Side::Dragon;

    qel::CPhysicsSpriteSetting setting;
    setting.world = layer->getB2World();
    setting.position = PointHidden;
    setting.size = build.size;
    setting.shapeType = build.shape;
    setting.shapeScale = build.shapeScale;
    setting.bodyDef.type = b2_dynamicBody;
    setting.bodyDef.bullet = true;
    setting.bodyDef.allowSleep = false;
    setting.bodyDef.gravityScale = 0.0f;
    setting.fixtureDef.density = kDensity;
    setting.fixtureDef.filter.categoryBits = static_cast<uint16>(build.side);
    // Box2D lets two bodies meet only if each one's mask holds the other's category. Two foes have
    // category 2 and mask 1, and 2 & 1 is zero, so they pass through each other.
    setting.fixtureDef.filter.maskBits = static_cast<uint16>(opponents);
    if (!CPhysicsSprite::init() || !setFrameByName(picture) || !initPhysics(setting))
        return false;

    setTag(build.tag);
    setIgnorePhysicsContact(true);
    listenContactBegan([this](CPhysicsSprite*, CPhysicsSprite* other) { onContactBegan(*other); });
    // This reaches for the Box2D body, so it has to come after `initPhysics` has succeeded.
    setInPlay(false);
    return true;
}

void CBattleBody::launch(engine::Vec2 position) {
    setPosition(position);
    setInPlay(true);
}

void CBattleBody::park(engine::Vec2 place) {
    // First, since a shake that is stopped puts its node back where it was.
    stopAllActions();
    setInPlay(false);
    setPosition(place);
}

void CBattleBody::setInPlay(bool isInPlay) {
    m_bActive = isInPlay;
    setVisible(isInPlay);
    getB2Body()->SetEnabled(isInPlay);
}
