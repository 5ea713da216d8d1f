/*
 * Turns Box2D's debug callbacks into lines, triangles and rectangles of a draw list. A call to
 * drawWorld stores the list and the layer's transform, then has the world call back into the
 * drawing methods, which need that list and so work only within the call. Circles become polygons,
 * polygon edges become segments, and positions go from metres to points and then through the
 * transform.
 */
#include "libQel/physics/CDebugDraw.h"

#include "libQel/physics/Units.h"

#include <box2d/b2_world.h>

namespace qel {
namespace {

constexpr int kCircleCorners = 24;
constexpr float kLinePoints = 1.5f;
constexpr float kAxisMetres = 0.5f;
constexpr std::uint8_t kFillOpacity = 110;

engine::Rgba toRgba(const b2Color& color, std::uint8_t opacity = 255) {
    const auto channel = [](float share) { return static_cast<std::uint8_t>(share * 255.0f); };
    return {channel(color.r), channel(color.g), channel(color.b), opacity};
}

std::array<b2Vec2, kCircleCorners> ringAround(b2Vec2 center, float radius) {
    std::array<b2Vec2, kCircleCorners> corners;
    for (int index = 0; index < kCircleCorners; ++index) {
        // With 24 corners the step is 15 degrees, so index 6 lies at 90 degrees, on the y axis
        // through the center.
        const b2Rot turn(2.0f * b2_pi * static_cast<float>(index) / kCircleCorners);
        corners[index] = center + radius * turn.GetXAxis();
    }
    return corners;
}

} // namespace

void CDebugDraw::drawWorld(b2World& world, engine::DrawList& list,
                           const engine::Transform& toWorld) {
    m_pList = &list;
    m_toWorld = toWorld;
    world.DebugDraw();
    m_pList = nullptr;
}

engine::Vec2 CDebugDraw::place(b2Vec2 metres) const {
    return m_toWorld.apply(toPoints(metres));
}

void CDebugDraw::DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) {
    // The remainder closes the outline: with 4 corners, index 3 joins corner 3 to corner 0.
    for (int index = 0; index < count; ++index)
        DrawSegment(corners[index], corners[(index + 1) % count], color);
}

void CDebugDraw::DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) {
    // A fan from corner 0, which suits convex shapes: 4 corners give the triangles 0-1-2 and
    // 0-2-3.
    for (int index = 2; index < count; ++index) {
        m_pList->addTriangle(place(corners[0]), place(corners[index - 1]), place(corners[index]),
                             toRgba(color, kFillOpacity));
    }
    DrawPolygon(corners, count, color);
}

void CDebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The temporary ring lives until the call returns, so the pointer into it stays valid.
    DrawPolygon(ringAround(center, radius).data(), kCircleCorners, color);
}

void CDebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis,
                                 const b2Color& color) {
    DrawSolidPolygon(ringAround(center, radius).data(), kCircleCorners, color);
    DrawSegment(center, center + radius * axis, color);
}

void CDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    m_pList->addLine(place(from), place(to), kLinePoints, toRgba(color));
}

void CDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisMetres * transform.q.GetYAxis(), {0, 1, 0});
}

void CDebugDraw::DrawPoint(const b2Vec2& point, float size, const b2Color& color) {
    m_pList->addRect({}, engine::Rect::around(place(point), {size, size}), toRgba(color));
}

} // namespace qel
