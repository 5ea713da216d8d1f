#pragma once

#include "tools/playtest/campaign/Battle.h"

#include <vector>

namespace playtest::tour {

/// Something that a battle brings sooner or later, and what to do the first time it does.
struct Moment {
    std::string name;
    std::function<bool()> hasCome;
    /// Told the name. It may run frames and touch the screen.
    std::function<void(const std::string&)> seize;
};

/// From the main menu, plays the level again and again until every moment has come, and leaves the
/// last result on the screen. Throws if a few battles do not bring them all.
void playUntil(std::vector<Moment> moments, LevelId level, DragonId dragon,
               const Talent& talent = {});

/// Leaves alone the finger that fires.
void tapWithOtherFinger(engine::Vec2 place);

} // namespace playtest::tour
