#pragma once

#include "libQel/base/CSprite.h"
#include "libQel/physics/CPhysicsLayer.h"

namespace qel {

/// An empty sprite that knows the physics layer it works for: the base of things that make bodies.
/// It does not keep the layer alive, so it belongs somewhere below it.
class CPhysicsNode : public CSprite {
public:
    static CPhysicsNode* create(CPhysicsLayer* layer) {
        return engine::create<CPhysicsNode>(layer);
    }

    bool init(CPhysicsLayer* layer) {
        m_pPhysicsLayer = layer;
        return CSprite::init();
    }

    CPhysicsLayer* getPhysicsLayer() const { return m_pPhysicsLayer; }

private:
    CPhysicsLayer* m_pPhysicsLayer = nullptr;
};

} // namespace qel
