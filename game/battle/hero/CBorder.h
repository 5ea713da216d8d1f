#pragma once

#include "libQel/physics/CPhysicsNode.h"

#include <vector>

namespace qel {
class CPhysicsSprite;
}

/// Four unseen walls round the field, on which the shots that miss come to an end. They enclose a
/// box of the given size, centred on the border's position.
class CBorder : public qel::CPhysicsNode {
public:
    static CBorder* create(qel::CPhysicsLayer* layer, engine::Size size) {
        return engine::create<CBorder>(layer, size);
    }
    bool init(qel::CPhysicsLayer* layer, engine::Size size);

    void setPosition(engine::Vec2 position) override;

private:
    struct Wall {
        qel::CPhysicsSprite* sprite;
        /// From the centre of the box.
        engine::Vec2 offset;
    };

    bool addWall(qel::CPhysicsLayer* layer, engine::Size size, engine::Vec2 offset);

    std::vector<Wall> m_walls;
};
