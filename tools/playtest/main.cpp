// Plays the real game on the virtual clock, by touches and keys alone, and reports how it went.

#include "tools/playtest/Arguments.h"
#include "tools/playtest/bench/BenchCommand.h"
#include "tools/playtest/campaign/Commands.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/monkey/MonkeyCommand.h"
#include "tools/playtest/tour/TourCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using playtest::Arguments;

// Tells a mistyped command line from a run that fell short or threw, both of which exit with
// `EXIT_FAILURE`.
constexpr int kUsageStatus = 2;

// One row serves the lookup by name, the usage text and the parsing of the arguments, so a new
// command needs just an entry in `kCommands`.
struct Command {
    std::string name;
    /// The operands, then each option as `[--name VALUE]`. Arguments holds the user to it.
    std::string synopsis;
    std::string summary;
    /// Prints a report, and returns false if the game fell short.
    bool (*run)(const Arguments&);
};

const std::vector<Command> kCommands{
    {"tour", "DIR [--size WxH] [--only LEG]",
     "Visits every screen and dialog, and saves a picture of each.", playtest::runTour},
    {"monkey", "[--frames M] [--seed N] [--size WxH]",
     "Plays at random, and fails on an error, a negative balance or a frozen battle.",
     playtest::runMonkey},
    {"bench", "", "Times a very busy battle, and holds the figures to their targets.",
     playtest::runBench},
    {"campaign", "[--seed N] [--player novice] [--size WxH]",
     "Plays the whole game, and proves that it can be won and that it resists.",
     playtest::runCampaign},
    {"level",
     "LEVEL DRAGON [--level N] [--skill N] [--stars N] [--player novice] [--battles N] [--pictures "
     "DIR] [--seed N] [--size WxH]",
     "Plays one level with the dragon given, as in: level 2-7 blue --level 16", playtest::runLevel},
};

// Help that was asked for goes to stdout, and the reminder after a mistake to stderr.
void printUsage(std::FILE* out) {
    std::fputs("usage: playtest COMMAND ...\n", out);
    for (const Command& command : kCommands) {
        std::fprintf(out, "\n  %s %s\n      %s\n", command.name.c_str(), command.synopsis.c_str(),
                     command.summary.c_str());
    }
    // Read from a fresh `Setup`, so the text follows its default, now 1136x640.
    std::fprintf(out, "\n--size is the window's, in pixels (default: %.0fx%.0f).\n",
                 playtest::Setup{}.frame.width, playtest::Setup{}.frame.height);
}

// Splits off the command's name: `level 2-7 blue --level 16` finds `level` and hands the other
// four words to `Arguments`. A missing or unknown name throws `UsageError`, which `main` answers
// with the usage text and status 2.
bool run(std::span<char* const> words) {
    if (words.empty())
        throw playtest::UsageError("no command was given");
    const std::string name = words.front();
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end())
        throw playtest::UsageError("there is no command " + name);
    return command->run(Arguments(words.subspan(1), command->synopsis));
}

} // namespace

int main(int argc, char** argv) {
    // Leaves out the program's own name, so `argc` must be at least 1.
    const std::span<char* const> words(argv + 1, argv + argc);
    // Looks at every word before any parsing, so `level --help` prints the help instead of failing
    // for want of operands. The `string_view` makes this compare text, where two plain pointers
    // would compare addresses.
    if (std::ranges::find(words, std::string_view("--help")) != words.end()) {
        printUsage(stdout);
        return EXIT_SUCCESS;
    }
    // No window opens and nothing is heard.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Both variables must be set before a command starts SDL. The 1 overrides what the user's
    // environment already holds.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        return run(words) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const playtest::UsageError& error) {
        std::fprintf(stderr, "playtest: %s\n\n", error.what());
        printUsage(stderr);
        return kUsageStatus;
    } catch (const std::exception& error) {
        // Other failures get their message alone, as the usage text would not help.
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
