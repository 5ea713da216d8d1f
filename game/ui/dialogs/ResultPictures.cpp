/*
 * Builds the animated pictures for the end of a level: a backdrop sprite filled with sprites and
 * labels, which get their actions as they are added. Nothing here keeps state or waits; the delays
 * in the tables and in the calls below time the whole show. The stars and the defeat stamp share
 * one falling motion, which reports each landing through the caller's callback. The current dragon
 * picks the frames of the looping figure and, on a loss, also its place.
 */
#include "game/ui/dialogs/ResultPictures.h"

#include "engine/scene/ParticleSystem.h"
#include "game/battle/Frames.h"
#include "game/data/CDataUser.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Placing.h"
#include "libQel/action/CCallScale.h"

#include <array>

namespace act = engine::act;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kFirstWinFrame = 20001;
constexpr int kFirstLossFrame = 30001;

// Tells where each dragon's two animations end. They all start at kFirstWinFrame or
// kFirstLossFrame, so only the last frame differs.
struct DragonPoses {
    int lastWinFrame;
    int lastLossFrame;
    Vec2 lossPosition;
};
// The rows must stand in the order that indexOf counts. A dragon added to kDragons without a row
// here still compiles, but gets frame 0 and the position 0, 0.
constexpr std::array<DragonPoses, kDragons.size()> kPoses{{
    {20009, 30010, {130, 162}},
    {20010, 30010, {140, 189}},
    {20011, 30014, {140, 191}},
    {20005, 30008, {135, 212}},
}};

/// Something that falls onto the board from in front of it, spinning.
struct Slam {
    float delaySeconds;
    float startScale;
    float turnDegrees;
};

struct StarSlot {
    Vec2 position;
    float delaySeconds;
};
// A star lands 0.2 s after its delay, so the impacts come at 0.6, 1.0 and 1.4 s. The last rebound
// ends at 1.6 s, before the first reward line starts at 1.8 s.
constexpr std::array<StarSlot, kMaxLevelStars> kStarSlots{
    {{{353, 337}, 0.4f}, {{487, 374}, 0.8f}, {{615, 337}, 1.2f}}};

/// A line of the rewards: an icon, and a number that counts up from zero.
struct Tally {
    const char* icon;
    Vec2 iconPosition;
    Vec2 labelPosition;
    float labelScale;
    float delaySeconds;
    float countSeconds;
    float minStep;
};
// The four lines count one after another: gold from 1.8 to 2.1 s, diamonds to 2.3 s, monsters from
// 2.4 to 2.7 s and items to 2.9 s. A longer count means moving the delays that follow it.
constexpr Tally kGold{"share_119.png", {397, 213}, {431, 221}, 0.8f, 1.8f, 0.3f, 5.0f};
constexpr Tally kDiamonds{"share_120.png", {399, 150}, {431, 156}, 0.8f, 2.1f, 0.2f, 1.0f};
constexpr Tally kMonsters{"share_121.png", {416, 85}, {487, 90}, 0.6f, 2.4f, 0.3f, 2.0f};
constexpr Tally kItems{"share_122.png", {416, 43}, {487, 50}, 0.6f, 2.7f, 0.2f, 1.0f};

/// A save that names no dragon gets the red one.
DragonId starringDragon() {
    const DragonId dragon = CDataUser::getCurrentDragon();
    return isDragon(dragon) ? dragon : DragonId::Red;
}

void addDragon(Node* picture, Vec2 position, int firstFrame, int lastFrame) {
    constexpr float kSecondsPerFrame = 0.1f;
    const std::string stem = "dragon_" + std::to_string(static_cast<int>(starringDragon()));
    addSprite(picture, frameName(stem, firstFrame), position)
        ->runAction(act::forever(animateFrames(stem, firstFrame, lastFrame, kSecondsPerFrame)));
}

// Keeps the sprite hidden through the delay, shrinks it from its start scale to 0.7 while it turns
// and fades in, then lets it spring back to full size. The callback runs between the two, at the
// delay plus 0.2 s. The turn should be a multiple of 360 degrees, as 1080 is, or the sprite comes
// to rest at an angle.
void slamDown(qel::CSprite* sprite, const Slam& slam, const std::function<void()>& onImpact) {
    constexpr float kFallSeconds = 0.2f;
    constexpr float kReboundSeconds = 0.2f;
    constexpr float kSquashedScale = 0.7f;
    sprite->setVisible(false);
    sprite->setScale(slam.startScale);
    sprite->runAction(act::sequence(
        {act::wait(slam.delaySeconds), act::show(),
         act::together({act::rotateBy(kFallSeconds, slam.turnDegrees),
                        act::scaleTo(kFallSeconds, kSquashedScale), act::fadeIn(kFallSeconds)}),
         act::call(onImpact), act::easeElasticOut(act::scaleTo(kReboundSeconds, 1.0f))}));
}

/// Sets off the sparks in a star's slot as the star lands there; the three slots share it.
void burst(Node* slot) {
    if (auto* sparks = engine::ParticleSystem::create("particle/ExplodingRing.plist"))
        addAt(slot, sparks, {64, 64});
}

void addStars(Node* picture, int count, const std::function<void()>& onImpact) {
    for (int i = 0; i < kMaxLevelStars; ++i) {
        const StarSlot& place = kStarSlots[i];
        Node* slot = addSprite(picture, "share_118.png", place.position);
        // The empty slot is already drawn, so a count of 0 shows three empty slots, and a count
        // above the maximum just fills them all.
        if (i >= count)
            continue;
        // The lambda runs after this method has returned, so it has to copy the callback and the
        // slot pointer; references to them could dangle by then.
        slamDown(addSprite(picture, "share_117.png", place.position, 1),
                 {place.delaySeconds, 10.0f, 1080.0f}, [=] {
                     onImpact();
                     burst(slot);
                 });
    }
}

// Drops from 990 to 350 between 2.5 and 2.7 s, then turns back by its tilt to stand straight.
void addCup(Node* picture) {
    constexpr float kDelaySeconds = 2.5f;
    constexpr float kTiltDegrees = 20.0f;
    qel::CSprite* cup = addSprite(picture, "share_127.png", {46, 990});
    cup->setVisible(false);
    cup->setRotation(kTiltDegrees);
    cup->runAction(
        act::sequence({act::wait(kDelaySeconds), act::show(), act::moveTo(0.2f, {46, 350}),
                       act::rotateBy(0.05f, -kTiltDegrees)}));
}

void addTally(Node* picture, const Tally& tally, int amount, const std::string& suffix = {}) {
    addSprite(picture, tally.icon, tally.iconPosition);
    auto* label =
        addLabel(picture, font::kState, tally.labelPosition, kAnchorLeft, tally.labelScale);
    // Writes each value that the count passes through, for gold, diamonds, monsters and items
    // alike; the last two show their totals after it.
    const auto write = [=](float value) {
        // The cast drops the fraction, so that only whole numbers show. With 12 of 15 monsters the
        // line ends as +12/15.
        label->setText("+" + std::to_string(static_cast<long long>(value)) + suffix);
    };
    label->runAction(act::sequence(
        {act::wait(tally.delaySeconds),
         engine::make<qel::CCallScale>(tally.countSeconds, 0.0f, amount, tally.minStep, write)}));
}

} // namespace

qel::CSprite* makeWinPicture(const LevelResult& result, const std::function<void()>& onImpact) {
    qel::CSprite* picture = qel::CSprite::create("share_111.png");
    // Ten degrees every 0.2 s make a full turn in 7.2 s.
    addSprite(picture, "share_115.png", {145, 189})
        ->runAction(act::forever(act::rotateBy(0.2f, 10.0f)));
    addDragon(picture, {159, 215}, kFirstWinFrame, kPoses[indexOf(starringDragon())].lastWinFrame);
    addSprite(picture, "share_113.png", {173, 23});
    if (result.isClear)
        addCup(picture);
    addStars(picture, result.stars, onImpact);

    // Gold and diamonds get no line when there are none, while monsters and items show even a
    // zero. A line left out does not move the others or start them sooner.
    if (result.gold > 0)
        addTally(picture, kGold, result.gold);
    if (result.diamonds > 0)
        addTally(picture, kDiamonds, result.diamonds);
    addTally(picture, kMonsters, result.monsterCount, "/" + std::to_string(result.monsterMaxCount));
    addTally(picture, kItems, result.itemCount, "/" + std::to_string(result.itemMaxCount));
    return picture;
}

qel::CSprite* makeLossPicture(const std::function<void()>& onImpact) {
    const DragonPoses& poses = kPoses[indexOf(starringDragon())];
    qel::CSprite* picture = qel::CSprite::create("share_112.png");
    addSprite(picture, "share_114.png", {139, 42});
    addDragon(picture, poses.lossPosition, kFirstLossFrame, poses.lastLossFrame);
    // Lands at 0.6 s after one full turn, which is the only time this picture calls the callback.
    slamDown(addSprite(picture, "share_116.png", {489, 290}), {0.4f, 8.0f, 360.0f}, onImpact);
    return picture;
}
