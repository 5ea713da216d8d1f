/*
 * Checks the balance of the whole campaign by playing it. One career with upgrades plays from a
 * fresh start, and its battles fill the table. Then an idle player and one who never upgrades have
 * to fail, and every dragon, fully trained, has to beat the last boss. Each of these runs has a
 * Driver of its own, which is gone before the next one starts, and stops with an exception if the
 * game logs an error. `runCampaign` joins the verdicts into one result, with the memory and the
 * time taken as the last of them.
 */
#include "tools/playtest/campaign/Career.h"
#include "tools/playtest/campaign/Commands.h"
#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/campaign/Veteran.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace playtest {
namespace {

using std::to_string;

constexpr int kMostBattles = 60;
constexpr int kLossesThatStop = 5;
// The miser's frontier has to stay below this: level 5 of stage 2 passes, level 6 does not.
constexpr LevelId kBeyondTheMiser{2, 6};
constexpr LevelId kLastBoss{kPlayableStageCount, kLevelsPerStage};
constexpr int kTriesAtTheBoss = 5;

/// By the end of this battle, whatever is loaded once has been loaded.
constexpr int kWarmedUpBattle = 5;
constexpr long kMostMemoryPercent = 110;
constexpr std::chrono::seconds kLongestRun{120};

// Hands `holds` back, so that a proof can print its finding and return it in one statement.
bool judge(bool holds, const std::string& finding, std::FILE* out = stdout) {
    std::fprintf(out, "%-6s  %s\n", holds ? "ok" : "FAILED", finding.c_str());
    std::fflush(out);
    return holds;
}

/// Also empties the log, which would otherwise pass for a leak.
void throwLoggedError(Driver& game) {
    if (!game.log().errors().empty())
        throw std::runtime_error("the game logged an error: " + game.log().errors().front());
    game.log().clear();
}

long measureResidentKilobytes() {
    // The first two fields of `statm` are the total and the resident size, both in pages: 25000
    // resident pages of 4096 bytes make 100000 kB.
    long allPages = 0;
    long residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> allPages >> residentPages))
        throw std::runtime_error("cannot measure the memory in use");
    return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

struct Playthrough {
    int levelsWon = 0;
    int battles = 0;
    long earlyKilobytes = 0;
    long lateKilobytes = 0;
};

Playthrough playFromTheStart(std::uint32_t seed, engine::Size frame, const Talent& talent) {
    Driver game({.frame = frame, .seed = seed});
    game.skipIntro();
    Career career(Career::Spending::Upgrades, talent);
    Playthrough run;
    printHeading();
    // Lost battles use up the allowance of 60 without adding to the levels won, so the loop ends
    // even for a player who is stuck.
    while (run.levelsWon < kPlayableLevelCount && run.battles < kMostBattles) {
        printOutcome(++run.battles, career.playNextBattle());
        throwLoggedError(game);
        run.levelsWon = Career::countLevelsWon();
        run.lateKilobytes = measureResidentKilobytes();
        // The late figure is overwritten after each battle, while the early one is kept from the
        // fifth. A run of fewer battles would leave it at 0, and `judgeCosts` would then report a
        // failure.
        if (run.battles == kWarmedUpBattle)
            run.earlyKilobytes = run.lateKilobytes;
    }
    return run;
}

bool proveIdlerLoses(std::uint32_t seed, engine::Size frame) {
    Driver game(Veteran{}.setUp(seed, frame));
    game.skipIntro();
    int losses = 0;
    // Every level is entered directly, whatever came of the one before, and a single win is enough
    // to fail the proof.
    for (int index = 0; index < kPlayableLevelCount; ++index) {
        enterLevel(LevelId::at(index), DragonId::Red);
        losses += playBattle({.fires = false}).isWon ? 0 : 1;
        returnToMap();
        throwLoggedError(game);
    }
    return judge(losses == kPlayableLevelCount, "a player who never fires loses " +
                                                    to_string(losses) + '/' +
                                                    to_string(kPlayableLevelCount) + " levels");
}

bool proveMiserIsStopped(std::uint32_t seed, engine::Size frame) {
    Driver game({.frame = frame, .seed = seed});
    game.skipIntro();
    Career career(Career::Spending::Nothing);
    // A win sets `losses` back to 0, so it takes five defeats in a row to stop the miser.
    // Otherwise the run ends after 60 battles.
    for (int battle = 0, losses = 0; battle < kMostBattles && losses < kLossesThatStop; ++battle) {
        losses = career.playNextBattle().isWon ? 0 : losses + 1;
        throwLoggedError(game);
    }
    const LevelId frontier = Career::getFrontier();
    return judge(frontier < kBeyondTheMiser,
                 "a player who never upgrades gets no further than " + frontier.name());
}

/// Fully trained. Only the red dragon has all its stars too, as the desert is full of its essence.
bool proveDragonBeatsLastBoss(DragonId dragon, std::uint32_t seed, engine::Size frame) {
    const int stars = dragon == DragonId::Red ? kMaxAdvancedLevel : 1;
    Driver game(Veteran{.dragon = dragon, .advancedLevel = stars}.setUp(seed, frame));
    game.skipIntro();
    const std::string subject = std::string("the ") + colourOf(dragon) + " dragon ";
    // The tries share one game, and the first win settles the matter. Only five battles without a
    // win are a failure.
    for (int attempt = 1; attempt <= kTriesAtTheBoss; ++attempt) {
        enterLevel(kLastBoss, dragon);
        const Outcome outcome = playBattle({});
        returnToMap();
        throwLoggedError(game);
        if (outcome.isWon) {
            return judge(true, subject + "beats " + kLastBoss.name() + " at attempt " +
                                   to_string(attempt) + ", with " + to_string(outcome.lifeLeft) +
                                   " life left");
        }
    }
    return judge(false, subject + "cannot beat " + kLastBoss.name());
}

/// These figures differ from run to run, so they stay out of the report on the standard output.
bool judgeCosts(const Playthrough& run, std::chrono::seconds time) {
    // Multiplied before it is divided, to keep the percentage in whole numbers: 200000 kB early on
    // allows 220000 kB at the end.
    const bool isSteady = judge(run.lateKilobytes <= run.earlyKilobytes * kMostMemoryPercent / 100,
                                "memory is " + to_string(run.earlyKilobytes) + " kB after battle " +
                                    to_string(kWarmedUpBattle) + " and " +
                                    to_string(run.lateKilobytes) + " kB after the last",
                                stderr);
    const bool isQuick =
        judge(time <= kLongestRun, "all this took " + to_string(time.count()) + " s", stderr);
    // Both verdicts are already printed by now, so a failure of the first does not hide the
    // second.
    return isSteady && isQuick;
}

} // namespace

bool runCampaign(const Arguments& arguments) {
    // The options are read before any game is launched, so a bad value is reported at once and not
    // after minutes of play.
    const std::uint32_t seed = arguments.seed();
    const engine::Size frame = arguments.size();
    const auto start = std::chrono::steady_clock::now();

    const Playthrough run = playFromTheStart(seed, frame, readTalent(arguments));
    std::puts("");
    // `&=` does not short-circuit as `&&` would, so every proof below is run and printed even
    // after one has failed.
    bool holds = run.levelsWon == kPlayableLevelCount;
    holds &= proveIdlerLoses(seed, frame);
    holds &= proveMiserIsStopped(seed, frame);
    for (const DragonId dragon : kDragons)
        holds &= proveDragonBeatsLastBoss(dragon, seed, frame);
    // Rounded up, so that 120.2 seconds count as 121 and miss the limit of 120, and the printed
    // figure agrees with the verdict.
    holds &= judgeCosts(
        run, std::chrono::ceil<std::chrono::seconds>(std::chrono::steady_clock::now() - start));

    std::printf("\nwon %d/%d in %d battles\n", run.levelsWon, kPlayableLevelCount, run.battles);
    return holds;
}

} // namespace playtest
