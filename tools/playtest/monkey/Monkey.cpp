/*
 * Plays the game at random, one frame at a time. `act` first moves on what earlier frames began, a
 * trip to the background or a spell of drawing, then asks which mood applies and rolls for each
 * deed of that mood on its own. The deeds that touch the screen only hand a stroke to `m_hand`,
 * which advances once at the end of `act`. Counters of frames left carry the mood, the trip and
 * the drawing from one call to the next, so `act` must run exactly once per frame.
 */
#include "tools/playtest/monkey/Monkey.h"

#include "app/CGameDelegate.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "tools/playtest/monkey/Aim.h"
#include "tools/playtest/monkey/Chance.h"
#include "tools/playtest/monkey/Diary.h"
#include "tools/playtest/monkey/Watchdog.h"

namespace playtest {

using engine::Vec2;

/// Each deed is done in one frame out of so many, or never for zero.
struct Mood {
    // A drawn mood lasts from a third of this up to the whole, so 900 gives about 300 to 900
    // frames. Moods that only stand in for a waiting one leave it at zero, since they are never
    // drawn. A mood in `kMoods` needs at least 3, or its countdown could start at zero and step
    // past the test for zero.
    int longestFrames = 0;
    /// Such a mood waits until a battle runs with no dialog over it.
    bool needsBattle = false;
    int tapControl = 0;
    int tapAnywhere = 0;
    int drag = 0;
    int holdTwoFingers = 0;
    int headForBattle = 0;
    int shoot = 0;
    int tapBattleControl = 0;
    int pressBack = 0;
    int goToBackground = 0;
};

namespace {

constexpr Mood kCurious{.longestFrames = 2500,
                        .tapControl = 15,
                        .tapAnywhere = 80,
                        .drag = 80,
                        .holdTwoFingers = 500,
                        .pressBack = 250,
                        .goToBackground = 1500};
constexpr Mood kFrantic{.longestFrames = 900,
                        .tapControl = 2,
                        .tapAnywhere = 10,
                        .drag = 30,
                        .holdTwoFingers = 150,
                        .pressBack = 20,
                        .goToBackground = 200};
constexpr Mood kFighting{.longestFrames = 9000,
                         .needsBattle = true,
                         .drag = 300,
                         .shoot = 6,
                         .tapBattleControl = 150,
                         .pressBack = 8000,
                         .goToBackground = 2000};
/// Lets the monsters come.
constexpr Mood kIdle{.longestFrames = 6000, .needsBattle = true, .goToBackground = 2000};
/// While a mood waits in the menus.
constexpr Mood kEager{
    .tapControl = 12, .drag = 150, .headForBattle = 25, .pressBack = 600, .goToBackground = 2000};
/// The dialogs of a battle are too rare to be answered politely.
constexpr Mood kInterrupted{.tapControl = 12,
                            .tapAnywhere = 100,
                            .holdTwoFingers = 100,
                            .pressBack = 90,
                            .goToBackground = 300};
// Repeats serve as weights: of seven entries the idle mood has one and the others two each.
constexpr std::array kMoods{&kCurious,  &kCurious,  &kFrantic, &kFrantic,
                            &kFighting, &kFighting, &kIdle};

constexpr int kStrokesPerCancel = 12;
constexpr int kLongestTapFrames = 5;
constexpr int kLongestDragFrames = 30;
constexpr int kLongestHoldFrames = 90;
constexpr int kLongestBackgroundFrames = 10;
constexpr int kFramesPerLostContext = 20000;
constexpr int kDrawnFrames = 20;

} // namespace

void Monkey::act() {
    // Pairs each rarity with its deed. A new deed needs both a field in `Mood` and a row here, and
    // deeds that fall in the same frame run in this order.
    constexpr std::pair<int Mood::*, void (Monkey::*)()> kDeeds[] = {
        {&Mood::tapControl, &Monkey::tapControl},
        {&Mood::tapAnywhere, &Monkey::tapAnywhere},
        {&Mood::drag, &Monkey::drag},
        {&Mood::holdTwoFingers, &Monkey::holdTwoFingers},
        {&Mood::headForBattle, &Monkey::headForBattle},
        {&Mood::shoot, &Monkey::shoot},
        {&Mood::tapBattleControl, &Monkey::tapBattleControl},
        {&Mood::pressBack, &Monkey::pressBack},
        {&Mood::goToBackground, &Monkey::goToBackground}};

    // Comes before the deeds, so that a trip of one frame begun below ends in the next call, after
    // the game has run a frame in the background.
    tendBackground();
    tendGraphics();
    // Ask once per frame only, because the call also counts the mood down.
    const Mood& mood = currentMood();
    for (const auto& [rarity, deed] : kDeeds) {
        // Zero is tested first, so `oneIn` is never asked for one in none. The rolls are
        // independent, and several deeds can fall in one frame.
        if (mood.*rarity > 0 && oneIn(mood.*rarity))
            (this->*deed)();
    }
    m_hand.advance();
}

const Mood& Monkey::currentMood() {
    // The counter starts at zero, so the first call draws a mood before the null `m_mood` is read.
    if (m_moodFramesLeft == 0) {
        m_mood = anyOf(kMoods);
        m_moodFramesLeft = between(m_mood->longestFrames / 3, m_mood->longestFrames);
    }
    const CLayerGameMain* battle = findBattle();
    // Returns before the countdown, so a waiting mood loses none of its frames: a fighting mood
    // drawn in the menus still has its full length when the battle starts.
    if (m_mood->needsBattle && (!battle || isDialogOver(*battle)))
        return battle ? kInterrupted : kEager;
    --m_moodFramesLeft;
    return *m_mood;
}

void Monkey::touch(Vec2 from, Vec2 to, int frames) {
    m_hand.begin({from, to, frames, oneIn(kStrokesPerCancel)});
}

void Monkey::tap(Vec2 place) {
    touch(place, place, between(0, kLongestTapFrames));
}

void Monkey::tapControl() {
    tap(anyControl());
}

void Monkey::tapAnywhere() {
    tap(anywhere());
}

void Monkey::drag() {
    const Vec2 from = oneIn(2) ? anyControl() : anywhere();
    const Vec2 to = anywhere();
    touch(from, to, between(1, kLongestDragFrames));
}

void Monkey::holdTwoFingers() {
    // Both strokes begin in the same frame but draw their own lengths, so one finger may lift well
    // before the other.
    for (const Vec2 place : {anyControl(), oneIn(2) ? anyControl() : anywhere()})
        touch(place, place, between(1, kLongestHoldFrames));
}

void Monkey::headForBattle() {
    tap(wayToBattle());
}

void Monkey::shoot() {
    // The battle is not tested for null: only a mood with `needsBattle` has a `shoot` rarity, and
    // `currentMood` returns such a mood only when it has found a battle.
    const Vec2 target = nextTarget(*findBattle());
    touch(target, target, between(1, kLongestDragFrames));
}

void Monkey::tapBattleControl() {
    tap(anyBattleControl());
}

void Monkey::pressBack() {
    engine::Director::get().handleKey(engine::Key::Back);
}

void Monkey::goToBackground() {
    // Keeps the calls in pairs: without this a second trip could call `onBackground` again before
    // `onForeground`.
    if (m_backgroundFramesLeft > 0)
        return;
    m_backgroundFramesLeft = between(1, kLongestBackgroundFrames);
    m_game.application().onBackground();
    m_diary.note("trip to the background");
}

void Monkey::tendBackground() {
    // The count is lowered only while positive, so it reaches zero once per trip and the game is
    // brought back once.
    if (m_backgroundFramesLeft > 0 && --m_backgroundFramesLeft == 0)
        m_game.application().onForeground();
}

void Monkey::tendGraphics() {
    // `m_gl` itself tells whether the game is being drawn: null means that it is not, and then
    // each frame has a small chance of starting a spell.
    if (!m_gl) {
        if (!oneIn(kFramesPerLostContext))
            return;
        const engine::Size frame = engine::Director::get().getView().getFrameSize();
        m_gl = std::make_unique<test::OffscreenGl>(static_cast<int>(frame.width),
                                                   static_cast<int>(frame.height));
        // From 20, the tenth call after this one finds 10 and loses the context, and the twentieth
        // finds 0 and drops it. That leaves ten frames before the loss and ten after it.
        m_drawnFramesLeft = kDrawnFrames;
    } else if (--m_drawnFramesLeft == kDrawnFrames / 2) {
        m_gl->loseContext();
        m_diary.note("lost GL context");
    } else if (m_drawnFramesLeft == 0) {
        m_gl.reset();
    }
}

} // namespace playtest
