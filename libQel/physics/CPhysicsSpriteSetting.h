#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_prismatic_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>

#include <vector>

namespace qel {

class CPhysicsSprite;

enum class ShapeType {
    Box = 0,
    Circle = 1,
    /// Of `polygonPoints`; a box unless there are 3 to 8 of them.
    Polygon = 2,
    /// The shape that the caller has put into `fixtureDef`.
    Given = 3,
};

enum class JointType { Weld = 0, Revolute = 1, Prismatic = 2, None = 3 };

/// Describes the body of a `CPhysicsSprite`. Lengths are in points, except within Box2D's own
/// definitions and where it says otherwise.
struct CPhysicsSpriteSetting {
    CPhysicsSpriteSetting() { fixtureDef.density = 1.0f; }

    /// Given to the sprite before it is measured.
    engine::Vec2 scale{1.0f, 1.0f};
    /// Of the body; zero means the sprite's bounding box.
    engine::Size size;
    /// The point of the sprite's box that lands on the place given below.
    engine::Vec2 anchorPoint{0.5f, 0.5f};

    // Where a body without a parent goes.
    b2World* world = nullptr;
    engine::Vec2 position;

    // A body with a parent goes into the parent's world, onto a point of its box, and is joined
    // to it there.
    CPhysicsSprite* parent = nullptr;
    engine::Vec2 parentAnchorPoint{0.5f, 0.5f};
    JointType jointType = JointType::Revolute;
    b2RevoluteJointDef revoluteJointDef;
    b2WeldJointDef weldJointDef;
    b2PrismaticJointDef prismaticJointDef;
    engine::Vec2 prismaticAxis{0.0f, 1.0f};

    b2BodyDef bodyDef;
    b2FixtureDef fixtureDef;
    ShapeType shapeType = ShapeType::Box;
    /// The size of a box or circle, as a share of the body's.
    engine::Vec2 shapeScale{1.0f, 1.0f};
    /// In metres from the body's origin.
    std::vector<engine::Vec2> polygonPoints;
};

} // namespace qel
