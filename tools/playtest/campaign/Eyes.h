#pragma once

#include "engine/core/Geometry.h"

#include <deque>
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

struct Pickup {
    enum class Kind { Power, Keepsake, Offer };

    engine::Vec2 place;
    /// A keepsake is a skill charge or an essence: it loses nothing by being taken early.
    Kind kind = Kind::Keepsake;
};

/// What was on the screen at one moment.
struct Glance {
    int frame = 0;
    std::vector<Target> monsters;
    std::vector<Target> items;
    std::vector<Pickup> pickups;
    int skillCharges = 0;
    /// Where the skill's button shows.
    std::optional<engine::Vec2> skillButton;
    /// What the head-up display covers: the purse and life bar, the wave bar, the pause button and
    /// the buttons of the skill and the bomb. A finger that comes down on one works it, and fires
    /// nothing.
    std::vector<engine::Rect> controls;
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
