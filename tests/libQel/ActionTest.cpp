/*
 * Drives toolkit actions and checks what they report to a callback or leave behind on a sprite.
 * The callbacks append to one Recorder, so a list of floats shows the values, number and order of
 * the calls. Where exact progress matters, play feeds an action fixed fractions by hand; where
 * timing matters, the sprite runs the action and the clock is stepped.
 */
#include "libQel/action/CActionAcceleration.h"
#include "libQel/action/CCallDelta.h"
#include "libQel/action/CCallInstant.h"
#include "libQel/action/CCallInterval.h"
#include "libQel/action/CCallScale.h"
#include "libQel/action/COpacity.h"
#include "libQel/action/CSetDisplayFrameName.h"
#include "libQel/action/CShake.h"
#include "libQel/action/CZorder.h"
#include "tests/libQel/ToolkitTest.h"

namespace {

using namespace engine;
using namespace qel;
using namespace test;
using testing::ElementsAre;
using Values = std::vector<float>;

struct Recorder {
    void take(float value) { values.push_back(value); }
    // Adding the tag to the value proves with one number that both arguments arrived.
    void takeWithTag(float value, Node* node) { take(value + static_cast<float>(node->getTag())); }

    Values values;
};

class ToolkitActions : public ToolkitTest {
protected:
    /// What an action reports when it is played in four even steps.
    Values play(Action* action) {
        action->start(*sprite);
        for (const float progress : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f})
            action->update(progress);
        action->stop();
        // Taking the values out leaves the recorder empty, so several plays in one test don't mix.
        return std::exchange(recorder.values, {});
    }

    Recorder recorder;
    CSprite* sprite = stage.add(CSprite::create());
};

TEST_F(ToolkitActions, ScaleReportsBothEndsAndEachMinimumStepBetween) {
    const auto scale = [&](float from, float to, float minStep) {
        return CCallScale::create(1, from, to, minStep, &recorder, &Recorder::take);
    };
    Action* rising = scale(0, 100, 25);
    EXPECT_EQ(play(rising), (Values{0, 50, 75, 100}));
    // The same action is played again to show that start forgets the last reported value of the
    // previous run.
    EXPECT_EQ(play(rising), (Values{0, 50, 75, 100}));
    EXPECT_EQ(play(rising->reverse()), (Values{100, 50, 25, 0}));
    // A step larger than the whole range is cut off at the end value, so 3 is reported instead of
    // 5.
    EXPECT_EQ(play(scale(0, 3, 5)), (Values{0, 3, 3, 3, 3}));
    EXPECT_EQ(play(scale(0, 4, 0)->clone()), (Values{0, 1, 2, 3, 4}));
}

TEST_F(ToolkitActions, DeltaAndIntervalReportEveryStep) {
    Action* delta = CCallDelta::create(1, 10, 18, &recorder, &Recorder::take);
    // The first run is thrown away: the second must again begin with 0 and not with a jump back
    // from 18. Each quarter of the way from 10 to 18 is then 2.
    play(delta);
    EXPECT_EQ(play(delta), (Values{0, 2, 2, 2, 2}));
    EXPECT_EQ(play(delta->reverse()), (Values{0, -2, -2, -2, -2}));
    sprite->setTag(7);
    EXPECT_EQ(play(CCallInterval::create(1, &recorder, &Recorder::takeWithTag, sprite)->clone()),
              (Values{7, 7.25f, 7.5f, 7.75f, 8}));

    const Values eased =
        play(CActionAcceleration::create(3, CCallInterval::create(1, &recorder, &Recorder::take)));
    // 0.7071 is the square root of 0.5, so the eased action is ahead of linear progress halfway,
    // yet it still ends on exactly 1.
    EXPECT_NEAR(eased[2], 0.7071f, 0.0001f);
    EXPECT_EQ(eased[4], 1.0f);
}

TEST_F(ToolkitActions, CallsComeOnceAndOnTime) {
    sprite->runAction(CCallDelay::create(0.8f, &recorder, &Recorder::take, 2.0f));
    sprite->runAction(CCallInstant::create(&recorder, &Recorder::take, 1.0f));
    // With no target the call is skipped: a 0 would otherwise appear among the recorded values.
    sprite->runAction(CCallInstant::create(static_cast<Recorder*>(nullptr), &Recorder::take, 0.0f));
    sprite->runAction(CCallDelay::create(1.0f, &recorder, &Recorder::take, 3.0f));
    stepSeconds(0.75f);
    EXPECT_THAT(recorder.values, ElementsAre(1));
    stepSeconds(0.1f);
    // At 0.85 seconds the 0.8 second delay has fired, but the one of 1 second is still pending and
    // must be dropped here.
    sprite->stopAllActions();
    stepSeconds(1);
    EXPECT_THAT(recorder.values, ElementsAre(1, 2));
}

TEST_F(ToolkitActions, LooksChangeThroughCopiesToo) {
    Action* fade = CFadeTo::create(1, 0, 255)->reverse();
    fade->start(*sprite);
    fade->update(0.5f);
    EXPECT_EQ(sprite->getOpacity(), 127);

    // An opacity of 256 + 9 wraps round to 9, as only the low eight bits count.
    Action* changes = act::sequence({COpacity::create(256 + 9), CZorder::create(4),
                                     CSetDisplayFrameName::create(frame("wide", 80, 10))});
    sprite->runAction(changes->clone());
    // The original runs on another, plain node, so whatever changes on the sprite comes from the
    // clone.
    stage.add(Node::create())->runAction(changes);
    stepFrames();
    EXPECT_EQ(sprite->getOpacity(), 9);
    EXPECT_EQ(sprite->getZOrder(), 4);
    EXPECT_EQ(sprite->getContentSize().width, 80);
}

TEST_F(ToolkitActions, AShakeGrowsWithinItsAmplitudeAndLeavesNoTrace) {
    // A fixed seed makes the random offsets the same in each run.
    CRandom::seed(1);
    sprite->setPosition({100, 50});
    sprite->runAction(CShake::create(1, Vec2{8, 0}));
    float widest = 0;
    for (int step = 0; step < 30; ++step) {
        stepFrames();
        widest = std::max(widest, sprite->getPosition().distanceTo({100, 50}));
    }
    // Between 2 and 4 points is well under the amplitude of 8, because the shake is stopped before
    // it has grown to full strength.
    EXPECT_NEAR(widest, 3, 1);
    sprite->stopAllActions();
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 50}));
}

} // namespace
