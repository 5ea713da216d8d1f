#pragma once

#include <box2d/b2_world_callbacks.h>

namespace qel {

/// Tells the two sprites of each contact, from inside the world's step. A contact with a body that
/// has no sprite is left to Box2D.
class CContactListener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
};

} // namespace qel
