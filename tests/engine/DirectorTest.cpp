/*
 * Follows scenes, touches, keys and drawing through the Director's frames. Every Witness writes
 * into one shared diary, so a single string shows the order of events across all of them, and
 * read() empties it for the next step. Scene changes are only asked for by pushScene, popScene and
 * replaceScene; they happen in a later frame, which the tests step by hand.
 */
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using test::stepFrames;

/// Writes its name and what happens to it into a shared diary, and claims every touch.
class Witness : public Scene, public InputListener {
public:
    Witness(std::string name, std::string& diary) : m_name(std::move(name)), m_diary(diary) {}

    void write(const char* what) { m_diary += m_name + what + " "; }
    void tick(float seconds) {
        lastTick = seconds;
        write(".tick");
    }
    void onEnter() override {
        // Written before the base class acts, so a parent's entry stands ahead of those of its
        // children.
        write(".enter");
        Scene::onEnter();
    }
    void onExit() override {
        write(".exit");
        Scene::onExit();
    }
    bool touchBegan(const Touch&) override {
        write(".began");
        // Runs in the middle of the dispatch, which lets a test add and remove listeners at that
        // very moment.
        if (onTouch)
            onTouch();
        return true;
    }
    void touchEnded(const Touch&) override { write(".ended"); }
    void touchCancelled(const Touch&) override { write(".cancelled"); }
    void touchWatched(TouchPhase, const Touch&) override { write(".watched"); }
    void keyPressed(Key) override { write(".key"); }

    std::function<void()> onTouch;
    std::function<void()> onDraw;
    float lastTick = 0.0f;

private:
    void draw(DrawList&, const Transform&) override {
        if (onDraw)
            onDraw();
    }

    std::string m_name;
    std::string& m_diary;
};

class Frames : public testing::Test {
protected:
    Ptr<Witness> witness(const char* name) { return make<Witness>(name, diary); }
    Ptr<Witness> drawnWitness(const char* name) {
        Witness* made = make<Witness>(name, diary);
        // Captures the plain pointer, because a Ptr held by the witness's own callback would keep
        // it alive for good.
        made->onDraw = [=] { made->write(".draw"); };
        return made;
    }
    std::string read() { return std::exchange(diary, {}); }

    // Declared before the stage, so it is still there for a scene that writes while the stage is
    // torn down.
    std::string diary;
    test::Stage stage;
    Director& director = Director::get();
    Input& input = Input::get();
};

TEST_F(Frames, AFrameIsSceneChangeActionsCallbacksDrawingAndItsTimeIsClamped) {
    const Ptr<Witness> a = drawnWitness("a");
    a->schedule(&Witness::tick);
    a->runAction(act::call([&] { a->write(".act"); }));
    director.pushScene(a);
    EXPECT_EQ(read(), "");
    // Far longer than a frame may be, so the tick gets kLongestFrameSeconds instead of 30.
    director.step(30.0f);
    EXPECT_EQ(read(), "a.enter a.act a.tick a.draw ");
    EXPECT_EQ(a->lastTick, Director::kLongestFrameSeconds);
}

TEST_F(Frames, APushPausesTheOldSceneAndOnlyAPopCleansUp) {
    const Ptr<Witness> a = witness("a");
    const Ptr<Witness> b = witness("b");
    a->schedule(&Witness::tick);
    b->schedule(&Witness::tick);
    director.pushScene(a);
    stepFrames();
    director.pushScene(b);
    stepFrames();
    // The a below kept its callback while it was covered and ticks again, whereas the popped b
    // loses its own: it returns later with b.act but no b.tick.
    director.popScene();
    stepFrames();
    EXPECT_EQ(read(), "a.enter a.tick a.exit b.enter b.tick b.exit a.enter a.tick ");

    b->runAction(act::call([&] { b->write(".act"); }));
    director.replaceScene(b);
    stepFrames();
    EXPECT_EQ(read(), "a.exit b.enter b.act ");
    // The one reference left is the test's own Ptr, so the Director has let go of the replaced
    // scene.
    EXPECT_EQ(a->getReferenceCount(), 1);
    EXPECT_FALSE(a->isScheduled(&Witness::tick));
}

TEST_F(Frames, UnderASlideTheOldSceneIsOnlyDrawnAndInputIsDropped) {
    const Ptr<Witness> a = drawnWitness("a");
    const Ptr<Witness> b = drawnWitness("b");
    director.pushScene(a);
    stepFrames();
    input.addTouchListener(*a, 0, TouchRole::Share);
    input.addKeyListener(*a);
    test::press({1, 1});
    read();

    // The press on a is still claimed when the slide starts, so it is cancelled before a leaves,
    // and the release after it reaches nobody.
    director.pushScene(b, 0.2f);
    test::release({1, 1});
    test::pressKey(Key::Back);
    EXPECT_EQ(read(), "a.cancelled a.exit b.enter a.draw b.draw ");
    // The new scene is still on its way in from the right.
    EXPECT_GT(b->getPosition().x, 0.0f);
    test::press({1, 1});
    test::pressKey(Key::Back);
    EXPECT_EQ(read(), "a.draw b.draw ");

    test::stepSeconds(0.2f);
    read();
    // Once the slide is over the key reaches a again, though only b is drawn, because a's listener
    // was never removed.
    test::pressKey(Key::Back);
    EXPECT_EQ(read(), "a.key b.draw ");
    EXPECT_EQ(a->getPosition(), Vec2{});
    EXPECT_EQ(b->getPosition(), Vec2{});
}

TEST_F(Frames, StoppedFramesDoNothingAndTheEndComesWithTheNextFrame) {
    const Ptr<Witness> a = drawnWitness("a");
    stage.add(a.get());
    director.stopFrames();
    stepFrames();
    EXPECT_EQ(read(), "a.enter ");

    // The end also waits for a frame, and that frame takes effect even though frames have been
    // stopped.
    director.end(3);
    EXPECT_FALSE(director.hasEnded());
    stepFrames();
    EXPECT_EQ(read(), "a.exit ");
    EXPECT_TRUE(director.hasEnded());
    EXPECT_EQ(director.getExitStatus(), 3);
}

TEST_F(Frames, TouchesGoByPriorityThenLatestFirstUntilSwallowed) {
    const Ptr<Witness> a = witness("a"), b = witness("b"), c = witness("c"), d = witness("d");
    // Lower numbers go first, but a watcher is told after the claiming listeners, even with the
    // lowest number of all.
    input.addTouchListener(*d, -99, TouchRole::Watch);
    input.addTouchListener(*a, 0, TouchRole::Share);
    input.addTouchListener(*b, 0, TouchRole::Share);
    input.addTouchListener(*c, -5, TouchRole::Share);
    test::tap({1, 1});
    EXPECT_EQ(read(), "c.began b.began a.began d.watched c.ended b.ended a.ended d.watched ");

    // Adding b again replaces its role. It now swallows the touch, so neither a nor the watching d
    // hears of it, and only c and b, who claimed it, get the end.
    input.addTouchListener(*b, 0, TouchRole::Swallow);
    test::tap({1, 1});
    EXPECT_EQ(read(), "c.began b.began c.ended b.ended ");
}

TEST_F(Frames, DispatchSkipsListenersRemovedMeanwhileAndAPausedClaimStillEnds) {
    const Ptr<Witness> a = witness("a"), late = witness("late");
    Ptr<Witness> doomed = witness("doomed");
    stepFrames();
    input.addTouchListener(*a, 0, TouchRole::Share);
    input.addTouchListener(*doomed, 1, TouchRole::Share);
    // All three changes fall into the dispatch of one touch: a listener further on is destroyed, a
    // new one is added that must not get this touch, and the claiming one is paused but still gets
    // its end.
    a->onTouch = [&] {
        doomed = nullptr;
        input.addTouchListener(*late, 2, TouchRole::Share);
        a->setPaused(true);
    };
    test::tap({1, 1});
    EXPECT_EQ(read(), "a.began a.ended ");
}

TEST_F(Frames, ChildrenEnterAsAddedAndDrawByDepthEvenWhenDrawingChangesTheTree) {
    const Ptr<Witness> parent = drawnWitness("p");
    const Ptr<Witness> a = drawnWitness("a"), b = drawnWitness("b"), c = drawnWitness("c");
    parent->addChild(a, 1);
    parent->addChild(b, -1);
    stage.add(parent.get());
    EXPECT_EQ(read(), "p.enter a.enter b.enter ");

    // The drawing pass under way is not sorted anew: c is drawn last in spite of its -5, and b is
    // not drawn twice. The second frame uses the new depths, so c comes first and b last.
    b->onDraw = [&] {
        b->write(".draw");
        if (!c->getParent())
            parent->addChild(c, -5);
        b->setZOrder(9);
    };
    stepFrames(2);
    EXPECT_EQ(read(), "b.draw c.enter p.draw a.draw c.draw c.draw p.draw a.draw b.draw ");
}

TEST_F(Frames, NodesTurnClockwiseAboutTheirAnchor) {
    Node* node = stage.add(Node::create());
    node->setContentSize({20, 10});
    node->setAnchor({0.5f, 0.0f});
    node->setPosition({100, 50});
    node->setScale(2.0f);
    node->setRotation(90.0f);
    // The anchor is at (10, 0) in the node, so (10, 10) lies 10 above it. Scaled by 2 and turned
    // clockwise, that is 20 to the right of (100, 50). The turned width of 20 * 2 gives the height
    // of 40 below.
    EXPECT_LT(node->toWorld({10, 10}).distanceTo({120, 50}), 1e-3f);
    EXPECT_LT(node->toLocal({100, 70}).distanceTo({0, 0}), 1e-3f);
    EXPECT_NEAR(node->getBounds().height, 40.0f, 1e-3f);
    // The zero vector has no direction, so its unit is zero again.
    EXPECT_EQ(Vec2{}.unit(), Vec2{});
}

} // namespace
