#include "tools/playtest/campaign/Battle.h"

#include "game/data/CDataUser.h"
#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/dialogs/CDialogResult.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/driver/Player.h"

#include <cstdio>

namespace playtest {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kLongestBattleFrames = 300 * kFramesPerSecond;
constexpr int kReadingFrames = 40;
constexpr float kResultSeconds = 3.0f;

/// The cross of the revive offer, the "no" to the shop, and the cross of the prize box.
constexpr const char* kRefusals[] = {control::kCross, control::kNo, control::kCloseOffer};
constexpr const char* kWinPicture = "share_111.png";
constexpr const char* kStarPicture = "share_117.png";
constexpr const char* kCupPicture = "share_127.png";

/// The countdown and the banners go by themselves.
void dismissDialog() {
    if (const auto* guide = find<CDialogGuide>())
        return tapNode(guide);
    for (const char* refusal : kRefusals) {
        if (const engine::Node* button = findPicture(refusal))
            return tapNode(button);
    }
}

/// Returns the number of frames that it took.
int fightUntilResult(const Talent& talent, const std::function<void(int)>& afterFrame) {
    Fighter fighter(talent);
    int framesRead = 0;
    for (int frame = 1; frame <= kLongestBattleFrames; ++frame) {
        framesRead = fighter.act() ? 0 : framesRead + 1;
        if (framesRead == kReadingFrames) {
            if (find<CDialogResult>())
                return frame;
            dismissDialog();
            framesRead = 0;
        }
        test::stepFrames();
        if (afterFrame)
            afterFrame(frame);
    }
    throw std::runtime_error("a battle did not end");
}

} // namespace

Outcome playBattle(const Talent& talent, const std::function<void(int)>& afterFrame) {
    Outcome outcome;
    outcome.level = {CDataUser::getCurrentStage(), CDataUser::getCurrentLevel()};
    outcome.dragon = CDataUser::getCurrentDragon();
    outcome.dragonLevel = CDataUser::getHeroLevel(outcome.dragon) + 1;
    const int goldBefore = CDataUser::getGoldCount();

    outcome.seconds = fightUntilResult(talent, afterFrame) / kFramesPerSecond;
    test::stepSeconds(kResultSeconds);

    auto* result = find<CDialogResult>();
    outcome.isWon = findPicture(kWinPicture, result) != nullptr;
    outcome.stars = static_cast<int>(findPictures(kStarPicture, result).size());
    outcome.hasCup = findPicture(kCupPicture, result) != nullptr;
    outcome.lifeLeft = static_cast<int>(CDataUser::getHeroHp());
    outcome.goldGained = CDataUser::getGoldCount() - goldBefore;
    return outcome;
}

void printHeading() {
    std::puts("battle  level  dragon    result  time  life  stars  cup   gold");
}

void printOutcome(int number, const Outcome& outcome) {
    std::printf("%6d  %-5s  %-5s %2d  %-6s  %d:%02d  %4d  %-5s  %-3s  %5d\n", number,
                outcome.level.name().c_str(), colourOf(outcome.dragon), outcome.dragonLevel,
                outcome.isWon ? "won" : "lost", outcome.seconds / 60, outcome.seconds % 60,
                outcome.lifeLeft, std::string(outcome.stars, '*').c_str(),
                outcome.hasCup ? "cup" : "", outcome.goldGained);
    std::fflush(stdout);
}

const char* colourOf(DragonId dragon) {
    constexpr std::array kColours{"red", "blue", "green", "black"};
    return kColours.at(indexOf(dragon));
}

} // namespace playtest
