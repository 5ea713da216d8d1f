/*
 * Routes Box2D's four contact callbacks to the sprites that own the two bodies. Each callback
 * hands the matching fire method to one shared dispatch, which finds the sprites through the
 * bodies' user data. It tells each about the other, then may switch the contact off.
 */
#include "libQel/physics/CContactListener.h"

#include "libQel/physics/CPhysicsSprite.h"

#include <box2d/b2_contact.h>

namespace qel {
namespace {

void dispatch(b2Contact& contact, void (CPhysicsSprite::*fire)(CPhysicsSprite*)) {
    CPhysicsSprite* first = CPhysicsSprite::ownerOf(*contact.GetFixtureA()->GetBody());
    CPhysicsSprite* second = CPhysicsSprite::ownerOf(*contact.GetFixtureB()->GetBody());
    if (!first || !second)
        return;
    // A handler may still change the physics flags, which are read only after both handlers have
    // run.
    if (!first->getIgnoreListenContact() && !second->getIgnoreListenContact()) {
        (first->*fire)(second);
        (second->*fire)(first);
    }
    // Box2D enables the contact again at every step.
    if (first->getIgnorePhysicsContact() || second->getIgnorePhysicsContact())
        contact.SetEnabled(false);
}

} // namespace

void CContactListener::BeginContact(b2Contact* contact) {
    dispatch(*contact, &CPhysicsSprite::fireContactBegan);
}

void CContactListener::EndContact(b2Contact* contact) {
    dispatch(*contact, &CPhysicsSprite::fireContactEnded);
}

void CContactListener::PreSolve(b2Contact* contact, const b2Manifold*) {
    dispatch(*contact, &CPhysicsSprite::firePreSolve);
}

void CContactListener::PostSolve(b2Contact* contact, const b2ContactImpulse*) {
    dispatch(*contact, &CPhysicsSprite::firePostSolve);
}

} // namespace qel
