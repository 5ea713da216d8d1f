#pragma once

#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture within a texture. A sheet may leave out a picture's clear margin, and may store it
/// turned a quarter clockwise.
struct SpriteFrame {
    /// Null for a block of plain colour.
    Ptr<Texture> texture;
    /// From the texture's upper left. The size is the upright picture's, also when it is rotated.
    Rect rect;
    bool isRotated = false;
    /// The margin left out at the left and at the bottom.
    Vec2 trim;
    /// With the margins.
    Size fullSize;

    /// A frame with no margins.
    static SpriteFrame cut(Texture* texture, Rect rect, bool isRotated = false) {
        return {texture, rect, isRotated, {}, rect.size()};
    }
};

} // namespace engine
