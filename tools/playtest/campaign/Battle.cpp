/*
 * Plays one battle by touch and reads its outcome from the result dialog. `playBattle` notes the
 * level, the dragon and the gold, then lets a Fighter act before every frame. When the Fighter has
 * been idle for a while, a waiting dialog is answered, or the fight ends if the result is there.
 * After a short wait the pictures in that dialog tell the win, the stars and the cup. The printing
 * and the lookups further down take no part in this loop.
 */
#include "tools/playtest/campaign/Battle.h"

#include "game/battle/layers/CNirvanaButton.h"
#include "game/data/CDataUser.h"
#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/dialogs/CDialogAlert.h"
#include "game/ui/dialogs/CDialogResult.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/driver/Player.h"

#include <cstdio>

namespace playtest {
namespace {

constexpr int kFramesPerSecond = 60;
// That is 18000 frames, after which `fightUntilResult` throws rather than play on.
constexpr int kLongestBattleFrames = 300 * kFramesPerSecond;
constexpr int kReadingFrames = 40;
constexpr float kResultSeconds = 3.0f;

/// What lets the battle go on, whichever dialog asks: the cross of the revive offer and of the
/// magic's price, the "no" to the shop and to leaving, the cross of the prize box, the "ok" of a
/// gift, and the pause menu's resume.
constexpr const char* kWaysOn[] = {control::kCross, control::kNo, control::kCloseOffer,
                                   control::kOk, control::kResume};
constexpr const char* kWinPicture = "share_111.png";
constexpr const char* kStarPicture = "share_117.png";
constexpr const char* kCupPicture = "share_127.png";

/// The frontmost dialog that waits for the player. The countdown and the banners go by themselves.
qel::CDialog* findWaitingDialog() {
    std::vector<qel::CDialog*> dialogs = findAll<qel::CDialog>();
    std::erase_if(dialogs,
                  [](const qel::CDialog* one) { return dynamic_cast<const CDialogAlert*>(one); });
    return dialogs.empty() ? nullptr : dialogs.back();
}

void answerDialog() {
    qel::CDialog* dialog = findWaitingDialog();
    if (!dialog)
        return;
    if (dynamic_cast<const CDialogGuide*>(dialog))
        return tapNode(dialog);
    // The first match in the list's order is tapped, and it is sought within the frontmost dialog
    // only. If there is none, nothing is tapped and the next try comes after another 40 idle
    // frames.
    for (const char* answer : kWaysOn) {
        if (const engine::Node* button = findPicture(answer, dialog))
            return tapNode(button);
    }
}

/// Returns the number of frames that it took.
int fightUntilResult(const Talent& talent, const std::function<void(int)>& afterFrame) {
    Fighter fighter(talent);
    int framesRead = 0;
    for (int frame = 1; frame <= kLongestBattleFrames; ++frame) {
        // Counts the idle frames in a row, and any act starts the count again. With no act at all,
        // dialogs are looked at on frames 40, 80, 120 and so on.
        framesRead = fighter.act() ? 0 : framesRead + 1;
        if (framesRead == kReadingFrames) {
            if (find<CDialogResult>())
                return frame;
            answerDialog();
            framesRead = 0;
        }
        // The Fighter's touches and the answer come before the frame that takes them in, and
        // `afterFrame` sees the state after it.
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
    // Has to be read before the first shot, as `goldGained` is the difference. That is negative
    // when the shots cost more than the battle earned.
    const int goldBefore = CDataUser::getGoldCount();

    // Whole seconds, rounded down: 3599 frames make 59.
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
    // The widths match the words of `printHeading`, so the two change together. A time of 125
    // seconds prints as 2:05, and three stars as `***`.
    std::printf("%6d  %-5s  %-5s %2d  %-6s  %d:%02d  %4d  %-5s  %-3s  %5d\n", number,
                outcome.level.name().c_str(), colourOf(outcome.dragon), outcome.dragonLevel,
                outcome.isWon ? "won" : "lost", outcome.seconds / 60, outcome.seconds % 60,
                outcome.lifeLeft, std::string(outcome.stars, '*').c_str(),
                outcome.hasCup ? "cup" : "", outcome.goldGained);
    std::fflush(stdout);
}

engine::Node* findSpecialButton(bool isBomb) {
    for (CNirvanaButton* button : findAll<CNirvanaButton>()) {
        // When `isBomb` is false, the first button of any other magic type matches.
        if ((button->getMagicType() == MagicType::Nuclear) == isBomb)
            return button;
    }
    return nullptr;
}

const char* colourOf(DragonId dragon) {
    // The order has to follow `indexOf`, and `at` throws for an index past the fourth colour. The
    // literals outlive this local array, so the returned pointer stays valid.
    constexpr std::array kColours{"red", "blue", "green", "black"};
    return kColours.at(indexOf(dragon));
}

} // namespace playtest
