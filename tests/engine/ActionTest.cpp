/*
 * Runs actions and scheduled callbacks frame by frame and compares the exact progress, order and
 * number of stops. Recorder writes into a Record, Ticker keeps the time steps of its callbacks,
 * and note() adds a letter to a string that shows which parts ran and in what order. Nothing
 * advances until a test steps the Director, directly or through the Stage helpers.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using test::stepFrames;
using testing::ElementsAre;

/// Writes down every progress it is given, and how often it was stopped.
struct Record {
    std::vector<float> steps;
    int stops = 0;
};

class Recorder : public Action {
public:
    // Only a reference is kept, so clones report to the same Record, which has to outlive them
    // all.
    Recorder(float seconds, Record& record) : Action(seconds), m_record(record) {}
    Action* clone() const override { return make<Recorder>(*this); }
    void update(float progress) override { m_record.steps.push_back(progress); }

private:
    void onStop(Node&) override { ++m_record.stops; }

    Record& m_record;
};

class Ticker : public Node {
public:
    void tick(float seconds) { ticks.push_back(seconds); }
    void tickOnce(float seconds) {
        // Unscheduling comes first, so the callback is removed while it is still running.
        unschedule(&Ticker::tickOnce);
        tick(seconds);
    }

    std::vector<float> ticks;
};

class Actions : public testing::Test {
protected:
    Action* note(char letter) {
        return act::call([this, letter] { notes += letter; });
    }

    // Declared before the stage and so destroyed after it, which keeps them valid for the actions
    // that refer to them.
    Record record;
    std::string notes;
    test::Stage stage;
    Ptr<Node> node = stage.add(Node::create());
};

TEST_F(Actions, ProgressRunsFromZeroToOneAndAKeptActionStartsAfresh) {
    const Ptr<Action> action = make<Recorder>(0.125f, record);
    for (int run = 1; run <= 2; ++run) {
        record.steps.clear();
        node->runAction(action);
        EXPECT_TRUE(record.steps.empty());
        // The first frame gives progress 0, and the next two give 0.0625 / 0.125 = 0.5 and then 1.
        // The two frames left over must add nothing. These times are exact in binary, so the
        // floats can be compared directly.
        for (int frame = 0; frame < 5; ++frame)
            Director::get().step(0.0625f);
        EXPECT_THAT(record.steps, ElementsAre(0.0f, 0.5f, 1.0f));
        EXPECT_EQ(record.stops, run);
    }
}

TEST_F(Actions, ALongFrameFinishesEverySkippedPartOnce) {
    Record instant;
    node->runAction(act::sequence({note('a'), act::wait(0.01f), make<Recorder>(0.01f, record),
                                   make<Recorder>(0.0f, instant), note('b'), act::wait(5.0f)}));
    // One frame of 0.1 s runs past both parts of 0.01 s. The timed recorder still gets its 0 and
    // its 1, while the one without duration gets only the 1.
    for (int frame = 0; frame < 3; ++frame)
        Director::get().step(0.1f);
    EXPECT_EQ(notes, "ab");
    EXPECT_THAT(record.steps, ElementsAre(0.0f, 1.0f));
    EXPECT_THAT(instant.steps, ElementsAre(1.0f));
    EXPECT_EQ(record.stops + instant.stops, 2);
}

TEST_F(Actions, StepInStartingOrderAndStoppingAllDropsTheRestOfThePass) {
    node->runAction(note('a'));
    // Stopping from the middle of a sequence drops the x behind it as well as the y of the action
    // started later.
    node->runAction(
        act::sequence({note('b'), act::call([&] { node->stopAllActions(); }), note('x')}));
    node->runAction(note('y'));
    stepFrames(2);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->countActions(), 0);
}

TEST_F(Actions, MayRestartThemselvesFromInsideAStep) {
    Ptr<Action> action;
    // A restart drops the rest of the current run, so b is not reached while notes holds one or
    // two letters. The third run finds three and goes on to b, which gives "aaab".
    const auto restartTwice = [&] {
        if (notes.size() < 3)
            node->runAction(action);
    };
    action = act::sequence({note('a'), act::call(restartTwice), note('b')});
    node->runAction(action);
    stepFrames(10);
    EXPECT_EQ(notes, "aaab");
}

TEST_F(Actions, MayReleaseTheirNodeFromInsideAStep) {
    // A plain pointer, so the test itself does not keep the node alive once it is removed from its
    // parent.
    Node* doomed = stage.add(Node::create());
    doomed->runAction(act::forever(act::sequence(
        {act::wait(0.05f), act::call([=] { doomed->removeFromParent(); }), note('x')})));
    node->runAction(act::sequence({act::wait(0.1f), note('a')}));
    stepFrames(10);
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, TheStopStepRunsOnRemovalButNotOnDestruction) {
    // The recorder sits inside a sequence inside an ease, so the stop has to be passed down
    // through both.
    const Ptr<Action> action = act::easeSineIn(act::sequence({make<Recorder>(1.0f, record)}));
    node->runAction(action);
    stepFrames(2);
    node->stopAction(action);
    EXPECT_EQ(record.stops, 1);

    Node* orphan = Node::create();
    // A node outside the stage holds its actions back, so it has to be released by hand for the
    // action to start.
    orphan->setPaused(false);
    orphan->runAction(action);
    stepFrames(2);
    EXPECT_EQ(record.stops, 1);
    // The action outlives its node through the Ptr above and must not believe that it is still
    // running.
    EXPECT_FALSE(action->isRunning());
}

TEST_F(Actions, EveryEasedMoveLandsExactly) {
    // The comparison below is exact on purpose: the last step has to set the goal itself, since
    // adding up small moves from so far away would leave a rounding error.
    const Vec2 goal{480.1f, 310.7f};
    const auto move = [&] { return act::moveTo(0.37f, goal); };
    for (const Ptr<Action>& action : std::vector<Ptr<Action>>{
             move(), act::easeIn(move(), 0.4f), act::easeSineIn(move()), act::easeSineOut(move()),
             act::easeSineInOut(move()), act::easeExponentialIn(move()),
             act::easeExponentialOut(move()), act::easeBackOut(move()), act::easeElasticOut(move()),
             act::together({act::wait(0.4f), move()})->clone()}) {
        node->setPosition({-1234.5f, 0.3f});
        node->runAction(action);
        stepFrames(30);
        EXPECT_EQ(node->getPosition(), goal);
    }
}

TEST_F(Actions, AnEndlessAnimationKeepsTime) {
    // Each frame has its number as its width, so the size of the sprite tells which frame is
    // showing.
    for (const float width : {1.0f, 2.0f, 3.0f})
        FrameCache::get().add(std::to_string(int(width)),
                              SpriteFrame::cut(nullptr, {0, 0, width, 1}));
    Sprite* sprite = stage.add(Sprite::create());
    sprite->runAction(act::forever(act::animate({"1", "2", "3"}, 0.07f)));
    stepFrames();
    // After 100 rounds of 0.21 s, 0.1 s are left, which lies in the second frame, from 0.07 to
    // 0.14. Losing as little as a thousandth of a second per round would show another frame.
    test::stepSeconds(100 * 0.21f + 0.1f);
    EXPECT_EQ(sprite->getContentSize().width, 2.0f);
}

TEST_F(Actions, APauseActsAtOnceAndHoldsWhatIsAddedLater) {
    Ticker* ticker = stage.add(make<Ticker>());
    // This action was started before the ticker's, so the pause takes hold within the same pass
    // and holds back the a.
    node->runAction(act::call([=] { ticker->setPaused(true); }));
    ticker->runAction(note('a'));
    stepFrames();
    ticker->schedule(&Ticker::tick);
    const Ptr<Node> outsider = Node::create();
    outsider->runAction(note('b'));
    stepFrames(3);
    EXPECT_EQ(notes, "");
    EXPECT_TRUE(ticker->ticks.empty());

    ticker->setPaused(false);
    stage.add(outsider.get());
    stepFrames();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(ticker->ticks.size(), 1u);
}

TEST_F(Actions, ACallbackIsRegisteredOnceKeepsItsIntervalAndMayUnscheduleItself) {
    Ticker* ticker = stage.add(make<Ticker>());
    ticker->schedule(&Ticker::tick);
    // Scheduling the same method again changes its interval and adds no second call. Nine frames
    // make 0.5625 s, so tick runs at 0.25 and 0.5, and the 0.0625 in front comes from tickOnce.
    ticker->schedule(&Ticker::tick, 0.25f);
    ticker->schedule(&Ticker::tickOnce);
    for (int frame = 0; frame < 9; ++frame)
        Director::get().step(0.0625f);
    EXPECT_THAT(ticker->ticks, ElementsAre(0.0625f, 0.25f, 0.25f));
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tickOnce));
}

} // namespace
