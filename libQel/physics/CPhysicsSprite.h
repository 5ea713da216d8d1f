#pragma once

#include "libQel/base/CSprite.h"
#include "libQel/physics/CPhysicsSpriteSetting.h"
#include "libQel/physics/Units.h"

namespace qel {

/// A sprite bound to one body in the world of a `CPhysicsLayer`. It is drawn where the body is,
/// and moving it moves the body. Without a body it is an ordinary sprite at rest.
///
/// The world is locked while the contact listeners run: they must put off moving, enabling,
/// making or destroying a body until after the step. The layer and its sprites may be destroyed
/// in either order; a body outlives its sprite unless `destoryB2Body` is called.
class CPhysicsSprite : public CSprite,
                       public SpriteCreators<CPhysicsSprite, const CPhysicsSpriteSetting&> {
    using Creators = SpriteCreators<CPhysicsSprite, const CPhysicsSpriteSetting&>;

public:
    /// Gets the sprite that it listens on, then the other one.
    using ContactHandler = Listener<CPhysicsSprite*, CPhysicsSprite*>;

    ~CPhysicsSprite() override;

    static CPhysicsSprite* create(const CPhysicsSpriteSetting& setting,
                                  const std::string& frameName = {},
                                  engine::Action* showAction = nullptr,
                                  engine::Action* hideAction = nullptr);
    using Creators::createWithFile, Creators::createWithTexture;
    using Creators::createWithSpriteFrame, Creators::createWithSpriteFrameName;

    bool initWithFrame(const CPhysicsSpriteSetting& setting, const engine::SpriteFrame& frame);
    /// Comes after `init`. False when the setting's parent has no body.
    bool initPhysics(const CPhysicsSpriteSetting& setting);

    /// The sprite that a body belongs to, if any.
    static CPhysicsSprite* ownerOf(b2Body& body);
    b2Body* getB2Body() const { return m_pBody; }
    /// Its joints go with it.
    void destoryB2Body();
    /// The joint to the parent.
    void destoryJoint();

    void setPosition(engine::Vec2 position) override;
    /// Read from the body each time it is asked. The node's own position is brought up to date
    /// from the body only when the sprite lets go of it.
    engine::Vec2 getPosition() const override;
    /// Unlike other nodes' it runs counter-clockwise, as the body's angle does.
    void setRotation(float degrees) override;
    float getRotation() const override;
    engine::Transform getTransform() const override;

    /// Points per second of the world's time.
    void setLinearVelocity(engine::Vec2 velocity);
    engine::Vec2 getLinearVelocity() const;
    /// Radians per second of the world's time.
    void setAngularVelocity(float velocity);
    float getAngularVelocity() const;

    /// These resize the shape, to the body's size times the scale, and leave the picture alone.
    void setBox2dScale(float scale) { rescaleShape({scale, scale}, scale); }
    void setBox2dScaleX(float scale) { rescaleShape({scale, m_shapeScale.y}, scale); }
    void setBox2dScaleY(float scale) { rescaleShape({m_shapeScale.x, scale}, scale); }
    /// The last scale given to any of the three.
    float getBox2dScale() const { return m_fLastShapeScale; }
    float getBox2dScaleX() const { return m_shapeScale.x; }
    float getBox2dScaleY() const { return m_shapeScale.y; }
    ShapeType getShapeType() const { return m_eShapeType; }

    /// The body's size in points. A change reaches the shape at the next rescaling.
    float getWidth() const { return m_bodySize.width; }
    void setWidth(float width) { m_bodySize.width = width; }
    float getHeight() const { return m_bodySize.height; }
    void setHeight(float height) { m_bodySize.height = height; }
    /// Whether that size was given rather than measured from the picture.
    bool getIgnoreTextureSize() const { return m_bIgnoreTextureSize; }
    void setIgnoreTextureSize(bool ignores) { m_bIgnoreTextureSize = ignores; }

    /// Its contacts are reported, but nothing bounces.
    bool getIgnorePhysicsContact() const { return m_bIgnorePhysicsContact; }
    void setIgnorePhysicsContact(bool ignores) { m_bIgnorePhysicsContact = ignores; }
    /// Neither side hears of its contacts.
    bool getIgnoreListenContact() const { return m_bIgnoreListenContact; }
    void setIgnoreListenContact(bool ignores) { m_bIgnoreListenContact = ignores; }
    /// The rotation is then only a stored number: the body, and so the picture, does not turn.
    bool isIgnoreBodyRotation() const { return m_bIgnoreBodyRotation; }
    void setIgnoreBodyRotation(bool ignores) { m_bIgnoreBodyRotation = ignores; }
    /// Points per metre, for position and velocity. Shapes always use `kPointsPerMetre`.
    float getPTMRatio() const { return m_fPTMRatio; }
    void setPTMRatio(float ratio) { m_fPTMRatio = ratio; }

    void listenContactBegan(auto... listener) { m_onContactBegan = {listener...}; }
    void listenContactEnded(auto... listener) { m_onContactEnded = {listener...}; }
    void listenPreSolve(auto... listener) { m_onPreSolve = {listener...}; }
    void listenPostSolve(auto... listener) { m_onPostSolve = {listener...}; }
    void fireContactBegan(CPhysicsSprite* other) { m_onContactBegan(this, other); }
    void fireContactEnded(CPhysicsSprite* other) { m_onContactEnded(this, other); }
    void firePreSolve(CPhysicsSprite* other) { m_onPreSolve(this, other); }
    void firePostSolve(CPhysicsSprite* other) { m_onPostSolve(this, other); }

private:
    friend class CPhysicsLayer;

    /// Where a point of its box, given in shares, stands.
    engine::Vec2 pointOnBox(engine::Vec2 share) const;
    void createFixture(const CPhysicsSpriteSetting& setting);
    void createJoint(const CPhysicsSpriteSetting& setting, b2Vec2 anchor);
    void rescaleShape(engine::Vec2 scale, float lastGiven);
    bool turnsWithBody() const { return m_pBody && !m_bIgnoreBodyRotation; }
    /// Lets go of the body and the joint, and stays where the body was.
    void forgetBody();

    b2Body* m_pBody = nullptr;
    b2Joint* m_pJoint = nullptr;
    engine::Size m_bodySize;
    engine::Vec2 m_shapeScale{1.0f, 1.0f};
    float m_fLastShapeScale = 1.0f;
    float m_fPTMRatio = kPointsPerMetre;
    ShapeType m_eShapeType = ShapeType::Box;
    bool m_bIgnoreTextureSize = false;
    bool m_bIgnorePhysicsContact = false;
    bool m_bIgnoreListenContact = false;
    bool m_bIgnoreBodyRotation = false;
    ContactHandler m_onContactBegan;
    ContactHandler m_onContactEnded;
    ContactHandler m_onPreSolve;
    ContactHandler m_onPostSolve;
};

} // namespace qel
