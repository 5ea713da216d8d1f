#pragma once

#include "game/data/Dragon.h"
#include "tools/playtest/driver/Driver.h"

namespace playtest {

/// A player who has won every level with three stars and its cup, has gold to fire with, and has
/// neither bombs nor diamonds. Levels count from 1, as the upgrade page shows them.
struct Veteran {
    DragonId dragon = DragonId::Red;
    int heroLevel = kMaxHeroLevel + 1;
    int skillLevel = kMaxSkillLevel + 1;
    /// Never less than the dragon is born with.
    int advancedLevel = 1;

    /// A run that starts from this player's save, in a window of `frame` pixels.
    Setup setUp(std::uint32_t seed, engine::Size frame = Setup{}.frame) const;
};

} // namespace playtest
