/*
 * Gives a pooled body its motion by kind and sends it back to its parking place when done. reset
 * launches it; a contact, the landing check or the end of the swelling leads to recycle, after
 * which it can be reset again. Explosions are only reported to the listener.
 */
#include "game/battle/magic/CMagic.h"

#include "game/battle/Field.h"
#include "game/data/CDataApp.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/action/CCallInstant.h"
#include "libQel/action/CCallScale.h"

namespace act = engine::act;
using Motion = MagicKind::Motion;
using Contact = MagicKind::Contact;

bool CMagic::init(const MagicKind& kind, qel::CPhysicsLayer* layer) {
    constexpr engine::Size kBodySize{20.0f, 20.0f};
    // Kept as a pointer, so the kind must outlive the body.
    m_pKind = &kind;
    if (!initBody(layer, kind.picture,
                  {static_cast<int>(kind.type),
                   Side::Dragon,
                   qel::ShapeType::Circle,
                   {0.9f, 0.9f},
                   kBodySize}))
        return false;

    // Made once and kept, because onContactBegan relies on running the very same action again.
    m_pRecycle = qel::CCallInstant::create(this, &CMagic::recycle);
    if (kind.motion == Motion::Falls)
        initFalling();
    else if (kind.motion == Motion::Grows)
        setExplosionAction();
    return true;
}

void CMagic::initFalling() {
    constexpr int kLastFrame = 10004;
    constexpr float kFrameSeconds = 0.05f;
    constexpr engine::Vec2 kHead{0.5f, 1.0f};
    constexpr engine::Vec2 kNuclearScale{0.4f, 1.0f};

    m_pAnimation =
        act::forever(animateFrames("magic_firerain_", kFirstFrame, kLastFrame, kFrameSeconds));
    setAnchor(kHead);
    if (getMagicType() == MagicType::Nuclear)
        setScale(kNuclearScale);
}

void CMagic::setExplosionAction() {
    constexpr float kWaitSeconds = 0.05f;
    constexpr float kGrowSeconds = 0.2f;
    // The blast lives a quarter of a second: 0.05 of waiting, 0.2 of growing, then it recycles
    // itself.
    m_pAnimation =
        act::sequence({act::wait(kWaitSeconds),
                       qel::CCallScale::create(kGrowSeconds, 0.0f, 1.0f, this, &CMagic::grow),
                       qel::CCallInstant::create(this, &CMagic::recycle)});
}

void CMagic::reset(CDataMagic& row, engine::Vec2 start, engine::Vec2 target) {
    m_pRow = &row;
    // Fixed at launch, while the other numbers are read from the row when asked for.
    m_fAttack = CDataApp::getBattleAttack(row);
    m_target = target;

    const engine::Vec2 direction = target == PointNull ? engine::Vec2{} : (target - start).unit();
    setLinearVelocity(direction * getSpeed());
    // Here and not in the action, whose first step may come after the world's next one.
    if (m_pKind->motion == Motion::Grows)
        setExplosionScale(0.0f);
    else
        setRotation(rotationFacing(direction));

    launch(start);
    runAction(m_pAnimation);
    if (m_pKind->motion == Motion::Falls)
        schedule(&CMagic::checkLanding);
}

void CMagic::onContactBegan(const qel::CPhysicsSprite& other) {
    if (m_pKind->contact == Contact::Ignores)
        return;
    const int tag = other.getTag();
    if (tag == kMonsterTag || tag == kItemTag) {
        // Box2D bars making or moving bodies within a step, and an explosion may launch another
        // one, so it runs as an action.
        runAction(qel::CCallInstant::create(this, &CMagic::onExplosion));
        CSoundFactory::playMagicExplosion(getMagicType());
    }
    // Running it again moves it behind every explosion of this step, which all need the position.
    if (m_pKind->contact == Contact::Explodes || tag == kWallTag)
        runAction(m_pRecycle);
}

void CMagic::setExplosionScale(float scale) {
    constexpr float kPictureScale = 0.18f;
    setBox2dScale(scale);
    setScale(scale * kPictureScale);
}

void CMagic::checkLanding(float) {
    constexpr engine::Size kLandingZone{40.0f, 40.0f};
    // Within 20 points of the target each way is near enough, since a frame's step seldom ends
    // exactly on it.
    if (engine::Rect::around(m_target, kLandingZone).contains(getPosition())) {
        // The listener reads the position, so this must come before recycle moves the body away.
        onExplosion();
        recycle();
    }
}

void CMagic::recycle() {
    // Otherwise a parked body would go on looking for its landing.
    unschedule(&CMagic::checkLanding);
    setLinearVelocity({});
    setRotation(0.0f);
    park(-kParkingPlace);
}
