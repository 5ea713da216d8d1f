#pragma once

#include "engine/core/Geometry.h"

#include <deque>
#include <limits>
#include <optional>
#include <vector>

namespace playtest {

/// A monster or an item, as it looked.
struct Target {
    /// Tells it from the others from one glance to the next.
    const void* identity = nullptr;
    engine::Vec2 place;
    /// Points a second.
    engine::Vec2 velocity;
    /// What its life bar, and experience of its kind, tell a player.
    float life = 0.0f;
};

/// The touch priority of what takes no touch. Of two that do, the lower priority hears first.
inline constexpr int kTakesNoTouch = std::numeric_limits<int>::max();

struct Pickup {
    enum class Kind { Power, Keepsake, Offer };

    engine::Vec2 place;
    /// A keepsake is a skill charge or an essence: it loses nothing by being taken early.
    Kind kind = Kind::Keepsake;
    engine::Rect bounds;
    int touchPriority = kTakesNoTouch;
};

/// A part of the head-up display: the purse and life bar, the wave bar, the pause button, or the
/// button of the skill or the bomb.
struct Control {
    engine::Rect bounds;
    /// That of the first of its parts to hear a touch; `kTakesNoTouch` if none does.
    int touchPriority = kTakesNoTouch;
};

/// What was on the screen at one moment.
struct Glance {
    int frame = 0;
    std::vector<Target> monsters;
    std::vector<Target> items;
    std::vector<Pickup> pickups;
    int skillCharges = 0;
    /// Where the skill's button takes touches.
    std::optional<engine::Rect> skillButton;
    /// A finger that comes down on one works it, or at least fires nothing.
    std::vector<Control> controls;
    /// A dialog, a banner or the countdown covers the field.
    bool isInterrupted = false;
};

/// Watches the running battle a dozen times a second, and passes on what it saw only after a delay.
class Eyes {
public:
    explicit Eyes(int delayFrames) : m_delayFrames(delayFrames) {}

    /// Call once a frame. The newest glance that is at least the delay old; at first an empty one.
    const Glance& look(int frame);

private:
    int m_delayFrames;
    std::deque<Glance> m_onTheirWay;
    Glance m_noticed;
};

} // namespace playtest
