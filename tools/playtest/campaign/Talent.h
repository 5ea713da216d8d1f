#pragma once

#include "tools/playtest/Arguments.h"

namespace playtest {

/// How well someone plays. The defaults are those of a practised, ordinary player.
struct Talent {
    float reactionSeconds = 0.25f;
    /// How far the finger typically strays, in points.
    float waver = 13.0f;
    /// 1 would aim exactly where a monster that keeps its course will be.
    float lead = 0.7f;
    bool fires = true;
};

/// Someone new to the game: slower, much shakier, and inclined to aim at where a monster was.
inline constexpr Talent kNovice{.reactionSeconds = 0.45f, .waver = 28.0f, .lead = 0.3f};

/// The talent that `--player` asks for.
inline Talent readTalent(const Arguments& arguments) {
    const std::string name = arguments.text("--player").value_or("practised");
    if (name != "novice" && name != "practised")
        throw UsageError("a player is either novice or practised");
    return name == "novice" ? kNovice : Talent{};
}

} // namespace playtest
