#pragma once

#include "engine/scene/Node.h"
#include "game/data/Dragon.h"
#include "tools/playtest/campaign/Fighter.h"
#include "tools/playtest/campaign/LevelId.h"

#include <functional>

namespace playtest {

/// One battle, as its result dialog and the asset bar told it.
struct Outcome {
    LevelId level;
    DragonId dragon = DragonId::Red;
    /// As the upgrade page shows it.
    int dragonLevel = 1;
    bool isWon = false;
    int stars = 0;
    bool hasCup = false;
    /// From the countdown to the result.
    int seconds = 0;
    int lifeLeft = 0;
    /// All that was earned, less the cost of the shots.
    int goldGained = 0;
};

/// Plays the battle whose scene has just begun, up to its result dialog. It taps the tutorial away,
/// turns down every offer, the revive too, and resumes a battle that has been paused. `afterFrame`
/// is told the number of each frame run.
Outcome playBattle(const Talent& talent, const std::function<void(int)>& afterFrame = nullptr);

// A table of outcomes, on the standard output.
void printHeading();
void printOutcome(int number, const Outcome& outcome);

/// The round button of the bomb, or else of the dragon's skill, as it shows in the battle; null
/// while it does not.
engine::Node* findSpecialButton(bool isBomb);

const char* colourOf(DragonId dragon);

} // namespace playtest
