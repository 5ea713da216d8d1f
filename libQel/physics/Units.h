#pragma once

#include "engine/core/Geometry.h"

#include <box2d/b2_math.h>

namespace qel {

/// Box2D works in metres, the toolkit in points.
constexpr float kPointsPerMetre = 32.0f;

inline b2Vec2 toMetres(engine::Vec2 points, float ratio = kPointsPerMetre) {
    return {points.x / ratio, points.y / ratio};
}

inline engine::Vec2 toPoints(b2Vec2 metres, float ratio = kPointsPerMetre) {
    return {metres.x * ratio, metres.y * ratio};
}

} // namespace qel
