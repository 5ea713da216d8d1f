/*
 * Turns frames, rectangles, lines and triangles into quads of four vertices and groups them for
 * drawing. The public methods work out corners in world points and pass them to `add`, which drops
 * what cannot be seen, picks or opens a batch and appends the vertices. Batches and quads grow
 * together: each batch covers the run of quads that starts at its `firstQuad`. `reset` comes
 * first, since it sets the area that quads are tested against.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The sides are the transform's axes scaled by the size, so rotation and skew carry over. A
// negative width or height swaps opposite corners, which is how `addFrame` mirrors a picture.
std::array<Vec2, 4> cornersOf(const Transform& toWorld, const Rect& rect) {
    const Vec2 start = toWorld.apply(rect.origin());
    const Vec2 across = toWorld.xAxis * rect.width;
    const Vec2 up = toWorld.yAxis * rect.height;
    return {start, start + across, start + across + up, start + up};
}

std::array<Vec2, 4> texturePointsOf(const SpriteFrame& frame) {
    const Size whole = frame.texture->getSize();
    const Rect& rect = frame.rect;
    const float left = rect.x / whole.width;
    const float top = rect.y / whole.height;
    // A rotated picture takes up its height across and its width down: one of 30 by 50 at the
    // corner of a 100 by 100 sheet ends at 0.5 and 0.3.
    const float right = (rect.x + (frame.isRotated ? rect.height : rect.width)) / whole.width;
    const float bottom = (rect.y + (frame.isRotated ? rect.width : rect.height)) / whole.height;
    // Both lists follow the corner order of `Quad`. After a quarter turn clockwise the picture's
    // lower left is stored at the upper left, and its upper left at the upper right.
    if (frame.isRotated)
        return {{{left, top}, {left, bottom}, {right, bottom}, {right, top}}};
    return {{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
}

} // namespace

void DrawList::reset(Size size) {
    m_size = size;
    m_quads.clear();
    m_batches.clear();
    // Needs the new `m_size`, from which it works out `m_sight`.
    setClip(std::nullopt);
}

void DrawList::setClip(std::optional<Rect> clip) {
    m_clip = clip;
    m_sight = Rect::at({}, m_size);
    if (clip)
        m_sight = m_sight.intersection(*clip);
}

void DrawList::addFrame(const Transform& toWorld, const SpriteFrame& frame, Rgba color, Flip flip,
                        Blend blend) {
    Rect box = Rect::at(frame.trim, frame.rect.size());
    // Mirrors within the untrimmed box, so the margins change sides. With a full width of 10, a
    // trim of 2 and a width of 5, the box runs from 8 back to 3.
    if (flip.x)
        box = {frame.fullSize.width - box.x, box.y, -box.width, box.height};
    if (flip.y)
        box = {box.x, frame.fullSize.height - box.y, box.width, -box.height};
    add(frame.texture, cornersOf(toWorld, box), frame.texture ? texturePointsOf(frame) : Corners{},
        color, blend);
}

void DrawList::addRect(const Transform& toWorld, const Rect& rect, Rgba color) {
    add(nullptr, cornersOf(toWorld, rect), {}, color);
}

void DrawList::addLine(Vec2 from, Vec2 to, float width, Rgba color) {
    const Vec2 along = (to - from).unit();
    // Half the width to each side: from (0, 0) to (10, 0) with width 2, the corners lie at y -1
    // and 1.
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2.0f);
    add(nullptr, {from - side, to - side, to + side, from + side}, {}, color);
}

void DrawList::addTriangle(Vec2 first, Vec2 second, Vec2 third, Rgba color) {
    // Repeating the third corner gives the quad's second triangle no area, so it draws nothing.
    add(nullptr, {first, second, third, third}, {}, color);
}

// Tests the box around the corners, so a slanted quad may pass without showing. One that merely
// touches the edge is out.
bool DrawList::isInSight(const Corners& corners) const {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return left < m_sight.maxX() && right > m_sight.x && bottom < m_sight.maxY() && top > m_sight.y;
}

void DrawList::add(Texture* texture, const Corners& corners, const Corners& texturePoints,
                   Rgba color, Blend blend) {
    if (color.a == 0 || !isInSight(corners))
        return;

    // Just the last batch is considered, because joining an earlier one would change the drawing
    // order. A run of 20000 like quads becomes batches of 16384 and 3616.
    const bool joinsLast = !m_batches.empty() && m_batches.back().texture == texture &&
                           m_batches.back().clip == m_clip &&
                           m_batches.back().quadCount < kMostQuadsInBatch;
    if (!joinsLast)
        m_batches.push_back({texture, m_clip, static_cast<int>(m_quads.size()), 0});
    ++m_batches.back().quadCount;

    // Comes before the opacity is zeroed, or an additive colour would be multiplied down to black.
    color = color.premultiplied();
    if (blend == Blend::Additive)
        color.a = 0;
    Quad& quad = m_quads.emplace_back();
    for (size_t corner = 0; corner < quad.size(); ++corner)
        quad[corner] = {corners[corner], texturePoints[corner], color};
}

} // namespace engine
