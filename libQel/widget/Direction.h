#pragma once

#include "engine/core/Geometry.h"

namespace qel {

/// The axis that a widget runs along.
enum class Direction { Horizontal = 0, Vertical = 1 };

/// A vector's component on that axis.
constexpr float along(Direction direction, engine::Vec2 vector) {
    return direction == Direction::Horizontal ? vector.x : vector.y;
}

/// A vector of that length on that axis.
constexpr engine::Vec2 toward(Direction direction, float length) {
    return direction == Direction::Horizontal ? engine::Vec2{length, 0.0f}
                                              : engine::Vec2{0.0f, length};
}

} // namespace qel
