/*
 * Plays battles for the tour and photographs them. Each leg opens a game on a save that suits it,
 * then either gives `playUntil` a list of moments or enters the level and taps by itself. A moment
 * joins a name, a condition and what to do when it holds; `sight` and `pickup` build the common
 * kinds. Every picture names a landmark or a question that must be in view, so a battle that went
 * astray stops the tour.
 */
#include "game/battle/Field.h"
#include "game/battle/items/CPrize.h"
#include "game/battle/magic/CMagic.h"
#include "game/battle/monsters/CMonster.h"
#include "game/data/CDataUser.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/campaign/Veteran.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/tour/Legs.h"
#include "tools/playtest/tour/Moments.h"

namespace playtest::tour {
namespace {

using namespace control;
using Question = ConfirmDialogType;

// For battles that have to be lost.
constexpr Talent kBystander{.fires = false};
/// Slow enough to let the monsters come well into view.
constexpr Talent kDawdler{.reactionSeconds = 0.6f, .waver = 25.0f};
constexpr float kCountdownSeconds = 4.0f;
constexpr const char* kWinBoard = "share_111.png";
constexpr const char* kLossBoard = "share_112.png";

/// Where each dragon shows what it can do, in the order of `kDragons`.
constexpr LevelId kShowgrounds[] = {{1, 10}, {2, 7}, {1, 6}, {3, 4}};

/// A veteran with diamonds to spend, whom no hint interrupts.
Setup setUpPatron(const Veteran& veteran) {
    // Copies the veteran into the function, which runs after this call has returned and the
    // argument may be gone.
    return {.prepareSave = [veteran] {
        // The veteran's save goes first, so that the diamonds and guides set after it have the
        // last word.
        veteran.setUp(1).prepareSave();
        CDataUser::setDiamontCount(100);
        for (int guide = 0; guide < kPlayerGuideCount; ++guide)
            CDataUser::setPlayerGuide(static_cast<PlayerGuide>(guide), true);
    }};
}

std::function<bool()> shows(const char* frame) {
    // Keeps the pointer and not a copy of the text, so `frame` must outlive the moment. The string
    // literals passed here do.
    return [frame] { return findPicture(frame) != nullptr; };
}

/// Takes a picture some time after the frame has come into view.
Moment sight(Album& album, std::string name, const char* frame, float seconds = 0.0f) {
    return {std::move(name), shows(frame), [&album, frame, seconds](const std::string& picture) {
                // The frame must still be in view after this wait, or `take` throws, so the wait
                // has to be shorter than the frame's stay.
                test::stepSeconds(seconds);
                album.take(picture, frame);
            }};
}

/// Follows something that moves, with a numbered picture after each of the waits.
void film(Album& album, const std::string& name, std::initializer_list<float> waits,
          const char* landmark = kPause) {
    int number = 0;
    // The waits add up: 0.5, 0.8 and 0.9 give pictures at 0.5, 1.3 and 2.2 seconds, numbered from
    // 1. The landmark must be in view at each of them.
    for (const float seconds : waits) {
        test::stepSeconds(seconds);
        album.take(name + '-' + std::to_string(++number), landmark);
    }
}

/// Those that are well inside the screen.
std::vector<CMonster*> monstersOnField() {
    constexpr float kMargin = 80.0f;
    // Leaves out a border of 80 on each side, so on a screen 960 wide the field runs from 80 to
    // 880.
    const engine::Rect field{kMargin, kMargin, ScreenSize.width - 2 * kMargin,
                             ScreenSize.height - 2 * kMargin};
    std::vector<CMonster*> monsters = findAll<CMonster>();
    // Goes by the place of the monster alone, so a large one may still reach over the border.
    std::erase_if(monsters, [&](const CMonster* one) { return !field.contains(placeOf(*one)); });
    return monsters;
}

bool isCrowded() {
    constexpr std::size_t kCrowd = 4;
    return monstersOnField().size() >= kCrowd;
}

bool isFiring() {
    // One piece of magic is not enough: it takes at least two at once, and no dialog over them.
    return findAll<CMagic>().size() > 1 && !find<qel::CDialog>();
}

/// With no charge left, the button leads to a question, and its price to the magic.
void buyAndFire(Album& album, const std::string& name, bool isBomb, Question question) {
    constexpr float kPatienceSeconds = 90.0f;
    // The magic is worth a picture only with monsters to hit, so the button waits for four of them
    // well inside the screen.
    waitUntil("a crowd", isCrowded, kPatienceSeconds);
    tapNode(findSpecialButton(isBomb));
    Album::settle();
    // The question gets number 0, and `film` goes on from 1, so a bomb gives magic-bomb-0 to
    // magic-bomb-5.
    album.take(name + "-0", question);
    tapNode(find<CUpdateButton>());
    film(album, name, {0.5f, 0.8f, 0.9f, 0.3f, 0.8f});
}

/// Takes the pickup, shows what comes of it, and goes on.
Moment pickup(Album& album, std::string name, const char* frame, const char* outcome) {
    const auto isWithinReach = [frame] {
        const engine::Node* prize = findPicture(frame);
        // The prize may be in the scene but off the screen, or behind a dialog that would take the
        // tap, so both are ruled out.
        return prize && !find<qel::CDialog>() &&
               engine::Rect::at({}, ScreenSize).contains(placeOf(*prize));
    };
    return {std::move(name), isWithinReach, [&album, frame, outcome](const std::string& picture) {
                album.take(picture, frame);
                // Looks the prize up again for its present place. It can't be null here, because
                // `take` has just thrown if the frame was not in view.
                tapWithOtherFinger(placeOf(*findPicture(frame)));
                Album::settle();
                album.take(picture + "-taken", outcome);
            }};
}

} // namespace

void seeTutorial(Album& album) {
    // Waits for one frame but photographs another, which has to be in view 1.1 seconds later.
    const auto takeGo = [&album](const std::string& name) {
        test::stepSeconds(1.1f);
        album.take(name, "share_150.png");
    };
    // An empty setup prepares no save, so the player is new and the guides still appear.
    // `setUpPatron` marks them all as seen and would hide them.
    album.open({});
    playUntil({sight(album, "tutorial-1-count", "share_159.png", 0.3f),
               {"tutorial-2-go", shows("share_161.png"), takeGo},
               sight(album, "tutorial-3-fire", "share_174.png"),
               sight(album, "tutorial-4-cup", "share_171.png"),
               sight(album, "tutorial-5-bomb", "ui_629.png")},
              {1, 1}, DragonId::Red);

    // These two are given only of what happens low on the field, so the player is a slow one.
    album.open(Veteran{.heroLevel = 3}.setUp(1));
    playUntil({sight(album, "tutorial-6-carrier", "share_301.png"),
               sight(album, "tutorial-7-pickup", "ui_630.png")},
              {1, 4}, DragonId::Red, kDawdler);
}

void seePause(Album& album) {
    // A setup has room for one `prepareSave`, so this one runs the patron's first and then empties
    // the purse.
    album.open({.prepareSave = [] {
        setUpPatron({}).prepareSave();
        CDataUser::setGoldCount(0);
    }});
    enterLevel({2, 1}, DragonId::Red);
    // The tap must not fall into the countdown, when the battle has not begun.
    test::stepSeconds(kCountdownSeconds);
    // With no gold a shot can't be paid for, so the tap brings up the question instead.
    test::tap(PointCenter);
    Album::settle();
    album.take("pause-no-gold", Question::NoGold);
    Album::tapAndSettle(kNo);

    // All that follows happens in this one pause. Each question is answered with no, which leads
    // back to the pause menu for the next tap, and the gift comes last because it is accepted.
    album.visit(kPause, "pause", kResume);
    album.visit(kMusicOn, "pause-music-off", "ui_617.png");
    album.visit(kRestart, "pause-restart", Question::RestartLevel);
    Album::tapAndSettle(kNo);
    album.visit(kMap, "pause-leave", Question::LeaveBattle);
    Album::tapAndSettle(kNo);
    album.visit(kGift, "pause-gift", Question::BigGiftOffer);
    album.visit(kTakeOffer, "pause-gift-taken", Question::GiftGranted);
}

void seePickups(Album& album) {
    // Opens a new game for each call, so the levels don't depend on what was picked up before.
    const auto collect = [&album](DragonId dragon, LevelId level, std::vector<Moment> moments) {
        album.open(setUpPatron({.dragon = dragon}));
        playUntil(std::move(moments), level, dragon);
    };
    // The first two pickups leave the battle running, so the pause button is their outcome. The
    // others must show a frame of their own.
    collect(DragonId::Red, {1, 9},
            {pickup(album, "pickup-power", "fire.png", kPause),
             pickup(album, "pickup-skill", "nirvana.png", kPause),
             pickup(album, "pickup-box", "prize.png", "ui_620.png"),
             pickup(album, "pickup-green", "green.png", "ui_624_green.png")});
    collect(DragonId::Green, {2, 1}, {pickup(album, "pickup-blue", "blue.png", "ui_623_blue.png")});
    collect(DragonId::Black, {3, 1}, {pickup(album, "pickup-red", "red.png", "ui_622_red.png")});
}

void seeMagic(Album& album) {
    for (const DragonId dragon : kDragons) {
        album.open(setUpPatron({.dragon = dragon}));
        enterLevel(kShowgrounds[indexOf(dragon)], dragon);
        buyAndFire(album, std::string("magic-") + colourOf(dragon), false, Question::NoNirvana);
    }
    // Runs in the battle that the last turn of the loop left open, so it needs no launch of its
    // own.
    buyAndFire(album, "magic-bomb", true, Question::NoNuclear);
}

void seeVictories(Album& album) {
    struct Triumph {
        DragonId dragon;
        LevelId level;
        /// The monster to wait for: the boss, where there is one.
        int foe;
    };
    constexpr Triumph kTriumphs[] = {{DragonId::Red, {1, 12}, 24},
                                     {DragonId::Blue, {2, 12}, 25},
                                     {DragonId::Green, {1, 11}, 18},
                                     {DragonId::Black, {3, 12}, 27}};
    const auto takeField = [&album](const std::string& name) { album.take(name, kPause); };
    const auto filmBoard = [&album](const std::string& name) {
        // The pictures fall at 0.8, 1.65 and 3.15 seconds after the board comes into view.
        film(album, name, {0.8f, 0.85f, 1.5f}, kWinBoard);
    };

    for (const auto& [dragon, level, foe] : kTriumphs) {
        const std::string name = std::string("victory-") + colourOf(dragon);
        // Asks for firing too, so that the picture shows a fight and not just the foe walking in.
        const auto isFoeInRange = [id = foe] {
            return isFiring() && std::ranges::count(monstersOnField(), id, &CMonster::getId) > 0;
        };
        // The board shows only after a win, and the player is a slow one, so the dragon gets the
        // highest advanced level.
        album.open(setUpPatron({.dragon = dragon, .advancedLevel = kMaxAdvancedLevel}));
        playUntil({{name + "-crowd", [] { return isFiring() && isCrowded(); }, takeField},
                   {name + "-foe", isFoeInRange, takeField},
                   {name + "-board", shows(kWinBoard), filmBoard}},
                  level, dragon, kDawdler);
    }
}

void seeDefeats(Album& album) {
    const auto isOffered = [] { return find<CDialogConfirm>() != nullptr; };
    const auto revive = [&album](const std::string& name) {
        // The moment holds as soon as the dialog exists, when it may still be dropping in.
        Album::settle();
        album.take(name, Question::Revive);
        tapNode(find<CUpdateButton>());
        film(album, name, {0.1f, 0.4f});
    };
    for (const DragonId dragon : kDragons) {
        // Stays empty for all but the red dragon, so the others just play until they lose, with no
        // stop on the way.
        std::vector<Moment> moments;
        if (dragon == DragonId::Red) {
            moments = {sight(album, "defeat-hurt", "share_101.png", 0.1f),
                       {"defeat-revive", isOffered, revive}};
        }
        album.open(setUpPatron({.dragon = dragon}));
        playUntil(moments, kShowgrounds[indexOf(dragon)], dragon, kBystander);
        // Taken once `playUntil` has returned, by which time the battle must have ended in a loss.
        album.take(std::string("defeat-") + colourOf(dragon), kLossBoard);
    }
    // The loss board of the last dragon is still up, and its upgrade button leads to the dragon's
    // page.
    album.visit(kUpgradeAfterLoss, "defeat-upgrade", kLevelTab);
}

} // namespace playtest::tour
