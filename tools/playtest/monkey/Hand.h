#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>

namespace playtest {

/// What one finger does from landing to leaving. With both ends alike it is a tap or a hold.
struct Stroke {
    engine::Vec2 from;
    engine::Vec2 to;
    /// With none, it lands and leaves between the same two frames.
    int frames = 0;
    bool endsCancelled = false;
};

/// Two fingers that each carry out a stroke, whatever else happens meanwhile.
class Hand {
public:
    /// Puts a free finger down. Nothing happens when both are busy.
    void begin(const Stroke& stroke);
    /// Moves and lifts the fingers. Call it once before each frame.
    void advance();

private:
    struct Finger {
        Stroke stroke;
        int framesDown = 0;
    };

    std::array<std::optional<Finger>, 2> m_fingers;
};

} // namespace playtest
