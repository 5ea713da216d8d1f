/*
 * Checks how physics sprites get their shapes, follow their Box2D bodies, report contacts, hang on
 * joints and outlive their layer, and how a contact layer moves and compares its sprites. The
 * physics tests edit one shared setting and then call body(), which builds from the setting as it
 * stands, so a change carries over to the later sprites of the same test. Time moves only when a
 * test steps it, and listeners write words whose order is then compared.
 */
#include "libQel/contact/CContactLayer.h"
#include "libQel/physics/CPhysicsLayer.h"
#include "libQel/physics/CPhysicsSprite.h"
#include "tests/libQel/ToolkitTest.h"

#include <box2d/box2d.h>

namespace {

using namespace engine;
using namespace qel;
using namespace test;

class Physics : public ToolkitTest {
protected:
    Physics() {
        // Without gravity a body moves only by the velocity or the push that a test gives it.
        layer->setGravity({});
        setting.world = layer->getB2World();
        setting.bodyDef.type = b2_dynamicBody;
    }

    /// From the setting as it stands, with a 64x32 picture.
    CPhysicsSprite* body(Vec2 position = {}) {
        setting.position = position;
        CPhysicsSprite* sprite = CPhysicsSprite::create(setting, frame("body", 64, 32));
        layer->addChild(sprite);
        return sprite;
    }

    /// How far the shape reaches from the body's origin, in points.
    static Vec2 reach(const CPhysicsSprite* sprite) {
        const b2Shape* shape = sprite->getB2Body()->GetFixtureList()->GetShape();
        b2AABB box;
        shape->ComputeAABB(&box, {b2Vec2_zero, b2Rot(0)}, 0);
        // Box2D adds a polygon's thin skin to its bounding box, so it is taken off again. A
        // circle's m_radius is its real size and has to stay.
        const float skin = shape->GetType() == b2Shape::e_polygon ? shape->m_radius : 0;
        return toPoints(box.upperBound - b2Vec2(skin, skin));
    }

    CPhysicsLayer* layer = stage.add(create<CPhysicsLayer>());
    CPhysicsSpriteSetting setting;
};

TEST_F(Physics, TheShapeComesFromThePictureOrTheSetting) {
    EXPECT_THAT(reach(body()), IsAt(32, 16));
    EXPECT_NE(CPhysicsSprite::create(setting), nullptr) << "no picture at all";
    setting.scale = {2, 2};
    setting.shapeScale = {1, 0.5f};
    CPhysicsSprite* box = body();
    // Half of 64 x 2 x 1 is 64, and half of 32 x 2 x 0.5 is 16.
    EXPECT_THAT(reach(box), IsAt(64, 16));
    box->setBox2dScaleX(0.25f);
    // Half of 64 x 2 x 0.25 is 16. The height is back at half of 32 x 2, without the setting's
    // 0.5.
    EXPECT_THAT(reach(box), IsAt(16, 32));

    setting.shapeType = ShapeType::Circle;
    EXPECT_THAT(reach(body()), IsAt(16, 16));
    setting.shapeType = ShapeType::Polygon;
    // Two points enclose nothing, so the box of 64 by 16 is expected in their place. With a third
    // point, 3 and 2 reach 96 and 64: 32 points to the unit on both axes, whatever the shape
    // scale.
    setting.polygonPoints = {{0, 0}, {3, 0}};
    EXPECT_THAT(reach(body()), IsAt(64, 16));
    setting.polygonPoints.push_back({0, 2});
    EXPECT_THAT(reach(body()), IsAt(96, 64));
}

TEST_F(Physics, TheWorldTakesAFixedStepAndThePictureFollows) {
    setting.anchorPoint = {};
    CPhysicsSprite* sprite = body({100, 100});
    // The anchor puts the picture's corner at (100, 100), and the sprite reports its centre, 32
    // and 16 further on.
    EXPECT_THAT(sprite->getPosition(), IsAt(132, 116));
    sprite->setPosition({});
    sprite->setLinearVelocity({200, 0});
    // Even so short a frame counts as a whole world step, while the five paused frames below count
    // for nothing.
    Director::get().step(0.001f);
    layer->pause();
    stepFrames(5);
    layer->resume();
    stepFrames();
    sprite->setRotation(90);
    // The centre has moved 20 along x. The middle of the right edge, 32 from the centre, has
    // turned to lie straight above it.
    EXPECT_THAT(sprite->toWorld({64, 16}), IsAt(20, 32));
}

TEST_F(Physics, TheFlagsDecideWhoHearsAContactAndWhetherItPushes) {
    const struct {
        bool ignoresListen, ignoresPhysics;
        const char* heard;
    } cases[] = {
        {false, false, "began began solved ended"},
        {false, true, "began began ended"},
        {true, true, ""},
    };
    for (const auto& each : cases) {
        // Pictures 64 wide and 40 apart overlap by 24, so the pair touches from the first step.
        CPhysicsSprite *first = body(), *second = body({40, 0});
        second->setIgnoreListenContact(each.ignoresListen);
        second->setIgnorePhysicsContact(each.ignoresPhysics);
        first->listenContactBegan([&](CPhysicsSprite* self, CPhysicsSprite* other) {
            note(self == first && other == second ? "began" : "swapped")();
        });
        second->listenContactBegan(note("began"));
        first->listenPostSolve(note("solved"));
        first->listenContactEnded(note("ended"));
        stepFrames();
        // A contact that pushes must move the second sprite, and one without physics must leave it
        // exactly in place.
        EXPECT_EQ(second->getPosition() == (Vec2{40, 0}), each.ignoresPhysics);
        second->setPosition({500, 0});
        stepFrames();
        EXPECT_EQ(heard(), each.heard);
        // The next pair starts in the same places and would touch these bodies if they stayed.
        first->destoryB2Body();
        second->destoryB2Body();
    }
}

TEST_F(Physics, AChildIsJoinedToItsParentsBoxAndSurvivesTheParentsBody) {
    setting.parentAnchorPoint = {1, 1};
    for (const auto& [type, made] : {std::pair(JointType::Weld, e_weldJoint),
                                     {JointType::Revolute, e_revoluteJoint},
                                     {JointType::Prismatic, e_prismaticJoint}}) {
        // Cleared first, or the new parent would itself be joined to the parent of the round
        // before.
        setting.parent = nullptr;
        setting.parent = body({100, 100});
        setting.jointType = type;
        CPhysicsSprite* child = body();
        EXPECT_THAT(child->getPosition(), IsAt(132, 116));
        // Box2D puts a new joint at the head of the world's list, so this is the one just made.
        EXPECT_EQ(layer->getB2World()->GetJointList()->GetType(), made);

        // Box2D destroys a body's joints with it. The second call and destoryJoint must therefore
        // cope with what is already gone, and a parent without a body yields no child.
        setting.parent->destoryB2Body();
        setting.parent->destoryB2Body();
        child->destoryJoint();
        EXPECT_EQ(body(), nullptr);
    }
}

TEST_F(Physics, TheLayerAndItsSpritesMayGoInEitherOrder) {
    const Ptr<CPhysicsSprite> survivor = body();
    survivor->listenContactBegan(note("ghost"));
    // The two overlap, but this one is gone before the first step, so no contact may be heard.
    body({10, 0})->removeFromParent();
    Object::drainReleasePool();
    stepFrames();
    EXPECT_EQ(heard(), "");

    const Vec2 last = survivor->getPosition();
    layer->removeFromParent();
    stepFrames();
    EXPECT_EQ(survivor->getB2Body(), nullptr);
    EXPECT_EQ(survivor->getPosition(), last);
}

using ContactLayer = ToolkitTest;

TEST_F(ContactLayer, ItMovesItsSpritesByTheFrameUntilPausedOrRemoved) {
    CContactLayer* layer = stage.add(CContactLayer::create());
    const auto add = [&](Vec2 velocity) {
        auto* sprite = stage.add(CContactSprite::createWithSpriteFrameName(frame("box", 10, 10)));
        sprite->setCategoryBits(0x1A);
        sprite->setLinearVelocity(velocity);
        layer->addContactChild(sprite);
        return sprite;
    };
    CContactSprite *quitter = add({1, 0}), *runner = add({6, -1});
    // Removes the sprite from within the layer's own move, so the layer must bear a change to its
    // children at that moment.
    quitter->listenMoved([=] { layer->removeContactChild(quitter); });
    Director::get().step(0.1f);
    // At (1, 0) and (6, -1), boxes 10 wide still overlap. Later, at x = 1 and x = 12, they no
    // longer do.
    EXPECT_TRUE(layer->contact(quitter, runner));
    layer->pause();
    stepFrames();
    layer->resume();
    stepFrames();
    EXPECT_THAT(quitter->getPosition(), IsAt(1, 0));
    // Two unpaused frames of (6, -1) each; the 0.1 s of the first makes no difference.
    EXPECT_THAT(runner->getPosition(), IsAt(12, -2));
    EXPECT_FALSE(layer->contact(quitter, runner));
    EXPECT_THAT(layer->getContactChildrenByCategory(0x1A), testing::ElementsAre(runner));
}

} // namespace
