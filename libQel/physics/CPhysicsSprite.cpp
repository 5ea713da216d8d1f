/*
 * Ties a sprite to a Box2D body with two pointers: the sprite holds the body, and the body's user
 * data holds the sprite, which is how contacts find their way back. The setup measures the sprite,
 * makes the body with one fixture and may join it to a parent's body. From then on the body is the
 * source of position and velocity, and of rotation unless that is ignored. Letting go cuts both
 * pointers, after which the plain sprite's own values count again.
 */
#include "libQel/physics/CPhysicsSprite.h"

#include <box2d/box2d.h>

namespace qel {

using engine::Size;
using engine::Vec2;

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

/// Box2D aborts on a box without an area, which is what a sprite without a picture would get.
b2Vec2 halfExtents(Size size, Vec2 scale) {
    return b2Max(toMetres(size.center() * scale), {b2_linearSlop, b2_linearSlop});
}

void fit(b2CircleShape& circle, b2Vec2 half) {
    // The circle fits inside the box: half extents of 2 and 1 give a radius of 1.
    circle.m_radius = std::min(half.x, half.y);
}

void fit(b2PolygonShape& box, b2Vec2 half) {
    box.SetAsBox(half.x, half.y);
}

/// False when there are too few or too many corners.
bool trace(b2PolygonShape& polygon, const std::vector<Vec2>& metres) {
    if (metres.size() < 3 || metres.size() > b2_maxPolygonVertices)
        return false;
    std::vector<b2Vec2> corners;
    for (const Vec2 corner : metres)
        corners.emplace_back(corner.x, corner.y);
    // Box2D copies the corners and builds their convex hull, so their order does not matter and
    // hollows are filled.
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    return true;
}

template <class Definition, class... Args>
b2Joint* join(Definition definition, b2Body* first, b2Body* second, Args... args) {
    // Works on a copy, so the caller's setting gets no bodies or anchors written into it and can
    // be used again.
    definition.Initialize(first, second, args...);
    return first->GetWorld()->CreateJoint(&definition);
}

} // namespace

CPhysicsSprite::~CPhysicsSprite() {
    forgetBody();
}

CPhysicsSprite* CPhysicsSprite::create(const CPhysicsSpriteSetting& setting,
                                       const std::string& frameName, engine::Action* showAction,
                                       engine::Action* hideAction) {
    auto* sprite = engine::create<CPhysicsSprite>(frameName, showAction, hideAction);
    return sprite && sprite->initPhysics(setting) ? sprite : nullptr;
}

bool CPhysicsSprite::initWithFrame(const CPhysicsSpriteSetting& setting,
                                   const engine::SpriteFrame& frame) {
    return CSprite::initWithFrame(frame) && initPhysics(setting);
}

bool CPhysicsSprite::initPhysics(const CPhysicsSpriteSetting& setting) {
    setScale(setting.scale);
    m_bIgnoreTextureSize = setting.size != Size{};
    m_bodySize = m_bIgnoreTextureSize ? setting.size : getBounds().size();

    const CPhysicsSprite* parent = setting.parent;
    if (parent && !parent->m_pBody)
        return false;
    b2World* world = parent ? parent->m_pBody->GetWorld() : setting.world;
    const Vec2 place = parent ? parent->pointOnBox(setting.parentAnchorPoint) : setting.position;
    // Goes from the anchor's place to the middle of the box: place (100, 100), size 40 by 20 and
    // anchor (0, 0) give the center (120, 110).
    const Vec2 center = place - m_bodySize.toVec2() * (setting.anchorPoint - kMiddle);

    // On a second call the earlier body stays in its world without an owner.
    forgetBody();
    b2BodyDef definition = setting.bodyDef;
    definition.position = toMetres(center);
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_pBody = world->CreateBody(&definition);
    createFixture(setting);
    if (parent)
        createJoint(setting, toMetres(place));
    else
        m_pBody->SetAwake(true);
    return true;
}

Vec2 CPhysicsSprite::pointOnBox(Vec2 share) const {
    const Size size = m_bIgnoreTextureSize ? m_bodySize : getBounds().size();
    return getPosition() + size.toVec2() * (share - kMiddle);
}

void CPhysicsSprite::createFixture(const CPhysicsSpriteSetting& setting) {
    m_eShapeType = setting.shapeType;
    const b2Vec2 half = halfExtents(m_bodySize, setting.shapeScale);
    b2FixtureDef definition = setting.fixtureDef;
    // Both shapes are declared out here because the definition points at one of them until
    // CreateFixture clones it. A `Given` shape comes straight from the setting, so it must be set
    // there.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (m_eShapeType == ShapeType::Circle) {
        fit(circle, half);
        definition.shape = &circle;
    } else if (m_eShapeType == ShapeType::Box || m_eShapeType == ShapeType::Polygon) {
        if (m_eShapeType == ShapeType::Box || !trace(polygon, setting.polygonPoints))
            fit(polygon, half);
        definition.shape = &polygon;
    }
    m_pBody->CreateFixture(&definition);

    // A dynamic body without density still weighs something, or nothing could push it.
    if (m_pBody->GetType() == b2_dynamicBody && m_pBody->GetMass() == 0.0f) {
        // With no rotational inertia, pushes move the body but do not spin it.
        const b2MassData oneKilogram{1.0f, b2Vec2_zero, 0.0f};
        m_pBody->SetMassData(&oneKilogram);
    }
}

void CPhysicsSprite::createJoint(const CPhysicsSpriteSetting& setting, b2Vec2 anchor) {
    b2Body* parent = setting.parent->m_pBody;
    // Box2D measures a joint's angle or travel as the second body relative to the first, so the
    // order sets the sign: the parent is first for a revolute joint and second for the others.
    // With `None` the pointer stays null.
    if (setting.jointType == JointType::Revolute)
        m_pJoint = join(setting.revoluteJointDef, parent, m_pBody, anchor);
    else if (setting.jointType == JointType::Weld)
        m_pJoint = join(setting.weldJointDef, m_pBody, parent, anchor);
    else if (setting.jointType == JointType::Prismatic)
        m_pJoint = join(setting.prismaticJointDef, m_pBody, parent, anchor,
                        toMetres(setting.prismaticAxis));
}

CPhysicsSprite* CPhysicsSprite::ownerOf(b2Body& body) {
    return reinterpret_cast<CPhysicsSprite*>(body.GetUserData().pointer);
}

void CPhysicsSprite::forgetBody() {
    if (!m_pBody)
        return;
    // Must come before the pointer is cleared, since the position is read from the body. The
    // qualified setter stores it in the node without moving the body.
    Sprite::setPosition(CPhysicsSprite::getPosition());
    m_pBody->GetUserData().pointer = 0;
    m_pBody = nullptr;
    m_pJoint = nullptr;
}

void CPhysicsSprite::destoryB2Body() {
    b2Body* body = m_pBody;
    if (!body)
        return;
    // Box2D destroys the joints together with the body, so a sprite at the other end that holds
    // one must drop its pointer first.
    for (b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next) {
        CPhysicsSprite* other = ownerOf(*edge->other);
        if (other && other->m_pJoint == edge->joint)
            other->m_pJoint = nullptr;
    }
    // Clearing the owner first keeps the EndContact calls that DestroyBody makes from reaching
    // either sprite.
    forgetBody();
    body->GetWorld()->DestroyBody(body);
}

void CPhysicsSprite::destoryJoint() {
    if (m_pJoint)
        m_pBody->GetWorld()->DestroyJoint(std::exchange(m_pJoint, nullptr));
}

void CPhysicsSprite::setPosition(Vec2 position) {
    if (m_pBody)
        m_pBody->SetTransform(toMetres(position, m_fPTMRatio), m_pBody->GetAngle());
    CSprite::setPosition(position);
}

Vec2 CPhysicsSprite::getPosition() const {
    return m_pBody ? toPoints(m_pBody->GetPosition(), m_fPTMRatio) : CSprite::getPosition();
}

void CPhysicsSprite::setRotation(float degrees) {
    if (turnsWithBody())
        m_pBody->SetTransform(m_pBody->GetPosition(), engine::toRadians(degrees));
    else
        CSprite::setRotation(degrees);
}

float CPhysicsSprite::getRotation() const {
    return turnsWithBody() ? engine::toDegrees(m_pBody->GetAngle()) : CSprite::getRotation();
}

engine::Transform CPhysicsSprite::getTransform() const {
    if (!m_pBody)
        return CSprite::getTransform();
    const Vec2 pivot = getAnchorInPoints();
    // When the position means the corner, the pivot lies further in: position (100, 100) and pivot
    // (20, 10) give (120, 110).
    const Vec2 position = isPlacedByCorner() ? getPosition() + pivot : getPosition();
    return engine::Transform::about(pivot, getScale(), m_pBody->GetAngle(), position);
}

void CPhysicsSprite::setLinearVelocity(Vec2 velocity) {
    if (m_pBody)
        m_pBody->SetLinearVelocity(toMetres(velocity, m_fPTMRatio));
}

Vec2 CPhysicsSprite::getLinearVelocity() const {
    return m_pBody ? toPoints(m_pBody->GetLinearVelocity(), m_fPTMRatio) : Vec2{};
}

void CPhysicsSprite::setAngularVelocity(float velocity) {
    if (m_pBody)
        m_pBody->SetAngularVelocity(velocity);
}

float CPhysicsSprite::getAngularVelocity() const {
    return m_pBody ? m_pBody->GetAngularVelocity() : 0.0f;
}

void CPhysicsSprite::rescaleShape(Vec2 scale, float lastGiven) {
    m_shapeScale = scale;
    m_fLastShapeScale = lastGiven;
    if (!m_pBody)
        return;
    // The shape is edited in place from the body's size, not from its current extent, so a scale
    // of 2 given twice is still 2. The body's mass stays as it was, and an edge or chain shape is
    // left alone.
    b2Shape& shape = *m_pBody->GetFixtureList()->GetShape();
    if (shape.GetType() == b2Shape::e_circle)
        fit(static_cast<b2CircleShape&>(shape), halfExtents(m_bodySize, scale));
    else if (shape.GetType() == b2Shape::e_polygon)
        fit(static_cast<b2PolygonShape&>(shape), halfExtents(m_bodySize, scale));
}

} // namespace qel
