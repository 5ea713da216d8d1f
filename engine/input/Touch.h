#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger at one moment.
struct Touch {
    /// The same from the finger's landing to its lifting.
    int id = 0;
    /// In screen points, which are the world's.
    Vec2 location;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back, Menu };

/// What the device's accelerometer reads, in gravities.
struct Tilt {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

} // namespace engine
