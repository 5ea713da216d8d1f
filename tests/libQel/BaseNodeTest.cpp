/*
 * Checks how the toolkit's basic nodes share out touches and keys, show and hide, pause, and
 * survive awkward use. Listeners made with note write down a word when called, and heard returns
 * the words in order and forgets them, so each expectation covers just what happened since the
 * last one. Touches and time are fed in through the fixture's helpers.
 */
#include "libQel/base/CLayer.h"
#include "libQel/base/CLayerColor.h"
#include "tests/libQel/ToolkitTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using namespace qel;
using namespace test;

using BaseNodes = ToolkitTest;

// Both ends of the touch must lie on the sprite and at most 20 points apart for a click. Ending at
// 70 after starting at 50 is allowed, 70.01 is not; 95 to 105 is short enough but ends outside. A
// touch that begins outside, at 101, is not claimed, so not even its end is heard.
TEST_F(BaseNodes, AClickEndsInsideAndNearWhereItBegan) {
    CSprite* sprite = stage.add(square({50, 50}));
    sprite->listenTouch(note("click"));
    sprite->listenTouchEnded(note("end"));
    const struct {
        Vec2 from, to;
        const char* heard;
    } touches[] = {
        {{50, 50}, {70, 50}, "click end"}, {{50, 50}, {70.01f, 50}, "end"},
        {{100, 0}, {100, 0}, "click end"}, {{95, 50}, {105, 50}, "end"},
        {{101, 50}, {95, 50}, ""},
    };
    for (const auto& touch : touches) {
        press(touch.from);
        // The detour far off the sprite must not matter, as only the first and last points are
        // compared.
        moveTo({500, 500});
        release(touch.to);
        EXPECT_EQ(heard(), touch.heard) << touch.from.x << " to " << touch.to.x;
    }
}

TEST_F(BaseNodes, ASpriteOutOfSightClaimsNothingAndGetsNoClick) {
    Node* parent = stage.add(Node::create());
    CSprite* sprite = square();
    parent->addChild(sprite);
    sprite->listenTouch(note("click"));
    sprite->listenTouchEnded(note("end"));
    press({});
    // Hiding the parent in the middle of a touch hides the sprite too. The touch it already
    // claimed still gets its end, but no click.
    parent->setVisible(false);
    release({});
    EXPECT_EQ(heard(), "end");
    tap({});
    EXPECT_EQ(heard(), "");
}

TEST_F(BaseNodes, ChildrenAreAskedFirstAndTheModeDecidesWhoElseIs) {
    CLayer* layer = stage.add(CLayer::create());
    layer->setTouchEnabled(true);
    layer->listenTouchBegan(note("layer"));
    for (const char* name : {"older", "newer"}) {
        CSprite* sprite = square();
        sprite->listenTouchBegan(note(name));
        layer->addChild(sprite);
    }
    // The child added last is the first to be asked, so its mode decides whether the older one and
    // the layer hear the touch.
    auto* newer = static_cast<CSprite*>(layer->getChildren().back().get());
    for (const auto& [mode, order] : {std::pair(TouchMode::Share, "newer older layer"),
                                      {TouchMode::Swallow, "newer"},
                                      {TouchMode::Standard, "older layer"}}) {
        newer->setTouchMode(mode);
        tap({});
        EXPECT_EQ(heard(), order);
    }
}

TEST_F(BaseNodes, PriorityIsHandedDownUntilAFixedOrPlainNode) {
    CLayer* layer = CLayer::create();
    CLayerColor* heir = CLayerColor::create();
    CSprite *grandchild = square(), *fixed = square(), *underFixed = square();
    CSprite* underPlain = square();
    Node* plain = Node::create();
    heir->addChild(grandchild);
    fixed->addChild(underFixed);
    plain->addChild(underPlain);
    fixed->setTouchPriority(-3000, false, true);
    for (Node* child : std::vector<Node*>{heir, fixed, plain})
        layer->addChild(child);

    layer->offsetTouchPriority(10);
    // The offset on the layer travels through the heir to its child, while the plain node stops it
    // and leaves what is below at 0.
    EXPECT_EQ(grandchild->getTouchPriority(), -210);
    // The fixed sprite stays at -3000 when the layer moves, and its child sits 100 below that, at
    // -3100. Only an offset on the fixed sprite itself shifts the child, to -3090.
    EXPECT_EQ(underFixed->getTouchPriority(), -3100);
    EXPECT_EQ(underPlain->getTouchPriority(), 0);
    fixed->offsetTouchPriority(10);
    EXPECT_EQ(underFixed->getTouchPriority(), -3090);
}

TEST_F(BaseNodes, ALayerHearsAnyTouchAndTheKeysOnlyIfItEnteredVisible) {
    // The Ptr keeps the layer alive while it is off the stage, since it is removed and added again
    // below.
    const Ptr<CLayer> layer = CLayer::create();
    layer->setTouchEnabled(true);
    layer->listenTouch(note("click"));
    layer->listenClickKeyBack(note("back"));
    layer->listenClickKeyMenu(note("menu"));
    const auto tryAll = [&] {
        // The touch starts left of the screen and ends far away, which would be no click for a
        // sprite.
        drag({-50, 0}, {900, 600});
        pressKey(Key::Back);
        pressKey(Key::Menu);
        return heard();
    };
    stage.add(layer.get());
    EXPECT_EQ(tryAll(), "click back menu");
    layer->removeFromParent();
    EXPECT_EQ(tryAll(), "");
    layer->setVisible(false);
    // Becoming visible after entering is not enough: what counts is whether the layer was visible
    // when it was added.
    stage.add(layer.get())->setVisible(true);
    EXPECT_EQ(tryAll(), "");
}

TEST_F(BaseNodes, ShowAndHideInterruptEachOtherAndTellAtOnce) {
    CSprite* sprite = stage.add(CSprite::create({}, act::moveBy(1, {60, 0}), act::wait(0.5f)));
    sprite->setVisible(false);
    sprite->listenShow(note("show"));
    sprite->listenHide(note("hide"));
    sprite->toggle();
    EXPECT_EQ(heard(), "show");
    // The first frame only starts the move and the next ten carry it 60 / 60 = 1 point each, which
    // gives the 10 expected at the end.
    stepFrames(11);
    sprite->toggle();
    EXPECT_EQ(heard(), "hide");
    stepSeconds(0.4f);
    // Hiding is told at once, but the sprite stays visible until its 0.5 second hide action is
    // over. The interrupted move must not go on meanwhile.
    EXPECT_TRUE(sprite->isVisible());
    stepSeconds(0.2f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_THAT(sprite->getPosition(), IsAt(10, 0));
}

TEST_F(BaseNodes, PauseReachesThroughPlainNodes) {
    CLayer* layer = stage.add(CLayer::create());
    Node *plain = Node::create(), *leaf = Node::create();
    layer->addChild(plain);
    plain->addChild(leaf);
    leaf->runAction(act::call(note("acted")));
    layer->pause();
    stepFrames(3);
    EXPECT_EQ(heard(), "");
    layer->resume();
    stepFrames();
    EXPECT_EQ(heard(), "acted");
}

TEST_F(BaseNodes, AListenerMayReplaceItselfAndRemoveItsSprite) {
    CSprite* sprite = stage.add(square());
    sprite->listenTouch([done = note("done")](CSprite* sender) {
        // This replaces the very function that is running, and the next line takes the sprite off
        // the stage. The captured note is used after both, so the callable must be kept alive
        // until it returns.
        sender->listenTouch();
        sender->removeFromParent();
        done();
    });
    tap({});
    tap({});
    EXPECT_EQ(heard(), "done");
}

TEST_F(BaseNodes, AnUnknownFrameIsReportedAndThePictureStays) {
    LogCapture log;
    CSprite* sprite = CSprite::create(frame("known", 30, 20));
    sprite->setDisplayFrameName("unknown");
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 20}));
    EXPECT_THAT(log.errors(), testing::ElementsAre("Invalid spriteFrameName: unknown"));
    EXPECT_EQ(CSprite::createWithSpriteFrameName("unknown"), nullptr);
}

} // namespace
