/*
 * Runs the monkey over a series of saves until the frames asked for are used up or something
 * throws. `runMonkey` seeds the random source once and cuts the run into stretches, and `playSave`
 * gives each stretch a game, a monkey and a watchdog of its own. In every frame the monkey acts,
 * the game steps and the watchdog checks, in that order. One diary gathers notes across all the
 * stretches.
 */
#include "tools/playtest/monkey/MonkeyCommand.h"

#include "tools/playtest/monkey/Chance.h"
#include "tools/playtest/monkey/Diary.h"
#include "tools/playtest/monkey/Monkey.h"
#include "tools/playtest/monkey/Saves.h"
#include "tools/playtest/monkey/Watchdog.h"

#include <cstdio>

namespace playtest {
namespace {

constexpr int kDefaultFrames = 100000;
constexpr int kFramesPerSave = 20000;
constexpr int kSavesPerNewPlayer = 3;
constexpr std::size_t kLogLinesShown = 20;

void printFailure(const char* what, int frame, const std::vector<std::string>& log) {
    std::puts("the end of the log:");
    // The minimum keeps `last` within range when the log has fewer than 20 lines.
    for (const std::string& line : std::span(log).last(std::min(log.size(), kLogLinesShown)))
        std::printf("    %s\n", line.c_str());
    std::printf("FAILED in frame %d: %s\n", frame, what);
}

/// False, after telling why, when something went wrong. The frames count through the whole run.
bool playSave(const Setup& setup, int firstFrame, int lastFrame, Diary& diary) {
    // At once, so that a crash can be placed.
    std::printf("frame %d: %s save, %.0fx%.0f, edition %d\n", firstFrame,
                setup.prepareSave ? "late" : "fresh", setup.frame.width, setup.frame.height,
                setup.edition);
    std::fflush(stdout);

    Driver game(setup);
    Monkey monkey(game, diary);
    Watchdog watchdog(game.log());
    for (int frame = firstFrame; frame <= lastFrame; ++frame) {
        try {
            monkey.act();
            test::stepFrames();
            // Relaunches before the checks, so that the watchdog looks at a running game and not
            // at one that has quit.
            if (engine::Director::get().hasEnded()) {
                diary.note("quit and relaunch");
                game.relaunch();
            }
            watchdog.check();
            diary.watchFrame();
        } catch (const std::exception& error) {
            printFailure(error.what(), frame, game.log().lines());
            return false;
        }
    }
    return true;
}

} // namespace

bool runMonkey(const Arguments& arguments) {
    const int frames = arguments.number("--frames", kDefaultFrames);
    // Must come before the first `anySetup`, which already draws from this source.
    qel::CRandom::seed(arguments.seed());
    Diary diary;
    for (int save = 0, played = 0; played < frames; ++save) {
        // The last stretch may be shorter: 50000 frames make stretches of 20000, 20000 and 10000.
        const int length = std::min(kFramesPerSave, frames - played);
        // Saves 0, 3, 6 and so on are for new players. The default run has five saves, of which 0
        // and 3 are fresh.
        const Setup setup = anySetup(arguments.size(), save % kSavesPerNewPlayer == 0);
        if (!playSave(setup, played + 1, played + length, diary))
            return false;
        played += length;
    }
    diary.print();
    std::printf("survived %d frames with seed %u\n", frames, arguments.seed());
    return true;
}

} // namespace playtest
