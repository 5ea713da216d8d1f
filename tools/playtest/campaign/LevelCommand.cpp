/*
 * Plays one named level several times with a dragon of chosen strength, printing each outcome. The
 * level and dragon are checked before the game starts, and all battles then run in that one game,
 * each entered from the menus and left for the map. Only errors in the game's log make the command
 * fail; lost battles do not.
 */
#include "tools/playtest/campaign/Battle.h"
#include "tools/playtest/campaign/Commands.h"
#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/campaign/Veteran.h"

#include <cstdio>
#include <filesystem>

namespace playtest {
namespace {

constexpr int kDefaultBattles = 5;
constexpr int kFramesPerPicture = 300;

// Compares whole names instead of parsing them, so anything but the map's own spelling of a
// playable level is refused.
LevelId readLevel(const std::string& name) {
    for (int index = 0; index < kPlayableLevelCount; ++index) {
        if (LevelId::at(index).name() == name)
            return LevelId::at(index);
    }
    throw UsageError("there is no level " + name);
}

DragonId readDragon(const std::string& colour) {
    for (const DragonId dragon : kDragons) {
        if (colourOf(dragon) == colour)
            return dragon;
    }
    throw UsageError("there is no " + colour + " dragon");
}

} // namespace

bool runLevel(const Arguments& arguments) {
    const LevelId level = readLevel(arguments.operand(0));
    const Veteran veteran{.dragon = readDragon(arguments.operand(1)),
                          .heroLevel = arguments.number("--level", 1),
                          .skillLevel = arguments.number("--skill", 1),
                          .advancedLevel = arguments.number("--stars", 1)};
    const Talent talent = readTalent(arguments);
    const int battles = arguments.number("--battles", kDefaultBattles);
    const std::optional<std::string> folder = arguments.text("--pictures");

    Setup setup = veteran.setUp(arguments.seed(), arguments.size());
    // Drawing is turned on only when pictures are wanted, and has to be settled before the driver
    // takes the setup.
    setup.draws = folder.has_value();
    if (folder)
        std::filesystem::create_directories(*folder);
    Driver game(setup);
    game.skipIntro();

    printHeading();
    for (int battle = 1; battle <= battles; ++battle) {
        enterLevel(level, veteran.dragon);
        printOutcome(battle, playBattle(talent, [&](int frame) {
                         // Frame 600 of the second battle is saved as 2_2.png.
                         if (folder && frame % kFramesPerPicture == 0)
                             game.screenshot(*folder + '/' + std::to_string(battle) + '_' +
                                             std::to_string(frame / kFramesPerPicture) + ".png");
                     }));
        returnToMap();
    }
    for (const std::string& error : game.log().errors())
        std::fprintf(stderr, "%s\n", error.c_str());
    return game.log().errors().empty();
}

} // namespace playtest
