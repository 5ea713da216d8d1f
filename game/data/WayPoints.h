#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// A path over the virtual screen. Its level's record owns it; other records only point to it.
using WayPoints = std::vector<engine::Vec2>;

/// In a path, stands for a point that a monster draws at random when it reaches for it.
inline constexpr engine::Vec2 kRandomWayPoint{-12345.0f, 0.0f};

/// The dragon's place, where every path leads: a design position for scaleToScreen.
inline constexpr engine::Vec2 kDragonDesignPosition{480.0f, 85.0f};
