#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

enum class Blend { Normal, Additive };

struct Flip {
    bool x = false;
    bool y = false;
};

/// What a frame draws, as plain data: quads in world points, in drawing order, grouped into
/// batches that `Gpu` draws with one call each. Neighbours with the same texture and clip share a
/// batch. What is clear, or wholly out of sight, is left out.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texturePoint;
        /// Premultiplied. With its opacity zeroed it adds light and covers nothing, which is how
        /// additive quads share a batch with normal ones.
        Rgba color;
    };

    /// Lower left, lower right, upper right, upper left.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        /// Null for plain colour.
        Ptr<Texture> texture;
        std::optional<Rect> clip;
        int firstQuad = 0;
        int quadCount = 0;
    };

    /// All that 16-bit indices can reach.
    static constexpr int kMostQuadsInBatch = 16384;

    /// Empties the list for a picture of this size.
    void reset(Size size);

    /// Limits what is added from now on to a rectangle of the world, or lifts the limit.
    void setClip(std::optional<Rect> clip);
    const std::optional<Rect>& getClip() const { return m_clip; }

    /// The lower left of the frame's untrimmed box is the origin of `toWorld`.
    void addFrame(const Transform& toWorld, const SpriteFrame& frame, Rgba color, Flip flip = {},
                  Blend blend = Blend::Normal);
    void addRect(const Transform& toWorld, const Rect& rect, Rgba color);
    /// In world points, like `addTriangle`.
    void addLine(Vec2 from, Vec2 to, float width, Rgba color);
    void addTriangle(Vec2 first, Vec2 second, Vec2 third, Rgba color);

    Size getSize() const { return m_size; }
    const std::vector<Quad>& getQuads() const { return m_quads; }
    const std::vector<Batch>& getBatches() const { return m_batches; }

private:
    using Corners = std::array<Vec2, 4>;

    void add(Texture* texture, const Corners& corners, const Corners& texturePoints, Rgba color,
             Blend blend = Blend::Normal);
    bool isInSight(const Corners& corners) const;

    Size m_size;
    std::optional<Rect> m_clip;
    /// The picture, or as much of it as the clip leaves.
    Rect m_sight;
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
};

} // namespace engine
