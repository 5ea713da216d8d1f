/*
 * Creates a Box2D world, steps it from a scheduled update and connects it to the contact listener
 * and the optional debug drawer. The init method must come before update or setGravity, since both
 * use the world that it makes. Pausing only stops the stepping, so the bodies keep their state.
 */
#include "libQel/physics/CPhysicsLayer.h"

#include "libQel/physics/CContactListener.h"
#include "libQel/physics/CDebugDraw.h"
#include "libQel/physics/CPhysicsSprite.h"

#include <box2d/b2_world.h>

namespace qel {
namespace {

/// Metres per second squared, upwards.
constexpr float kStartingGravity = -9.0f;
constexpr int kVelocityIterations = 16;
constexpr int kPositionIterations = 8;

} // namespace

CPhysicsLayer::CPhysicsLayer() = default;

CPhysicsLayer::~CPhysicsLayer() {
    engine::log::info("[CPhysicsLayer::~CPhysicsLayer]");
    if (!m_pWorld)
        return;
    // Sprites may outlive the world, which is destroyed with the other members after this loop, so
    // each one must take over its position and drop its pointers now.
    for (b2Body* body = m_pWorld->GetBodyList(); body; body = body->GetNext()) {
        if (CPhysicsSprite* sprite = CPhysicsSprite::ownerOf(*body))
            sprite->forgetBody();
    }
}

bool CPhysicsLayer::init() {
    if (!CLayer::init())
        return false;
    setTouchEnabled(true);
    setAccelerometerEnabled(true);
    initB2World();
    schedule(&CPhysicsLayer::update);
    return true;
}

void CPhysicsLayer::initB2World() {
    m_pWorld = std::make_unique<b2World>(b2Vec2(0.0f, kStartingGravity));
    // Bodies are then tested only where a step leaves them: at 20 metres per second and 0.05
    // seconds a step, one moves a whole metre between tests.
    m_pWorld->SetContinuousPhysics(false);
    m_pContactListener = std::make_unique<CContactListener>();
    m_pWorld->SetContactListener(m_pContactListener.get());
    if (m_bIsDebugDraw) {
        m_pDebugDraw = std::make_unique<CDebugDraw>();
        m_pDebugDraw->SetFlags(b2Draw::e_shapeBit | b2Draw::e_jointBit);
        m_pWorld->SetDebugDraw(m_pDebugDraw.get());
    }
}

void CPhysicsLayer::update(float) {
    if (!m_bIsPause && m_fStepInterval > 0.0f)
        m_pWorld->Step(m_fStepInterval, kVelocityIterations, kPositionIterations);
}

void CPhysicsLayer::pause() {
    CLayer::pause();
    setIsPause(true);
}

void CPhysicsLayer::resume() {
    CLayer::resume();
    // This also ends a hold that was set through setIsPause alone.
    setIsPause(false);
}

void CPhysicsLayer::setGravity(engine::Vec2 gravity) {
    m_gravity = gravity;
    m_pWorld->SetGravity({gravity.x, gravity.y});
}

void CPhysicsLayer::draw(engine::DrawList& list, const engine::Transform& toWorld) {
    if (m_pDebugDraw)
        m_pDebugDraw->drawWorld(*m_pWorld, list, toWorld);
}

} // namespace qel
