/*
 * Checks the widgets that are moved by dragging: the paged or continuous slide control, the scroll
 * view, the drag layer and the joystick. Each test sends touches, lets time pass so that the
 * widget can settle, and compares its value or position. Values read before the time step show
 * what follows the finger at once; those read after it show where the widget comes to rest.
 */
#include "libQel/widget/CJoystick.h"
#include "libQel/widget/CScroll.h"
#include "libQel/widget/CSlide.h"
#include "libQel/widget/CSlideEx.h"
#include "tests/libQel/ToolkitTest.h"

namespace {

using namespace engine;
using namespace qel;
using namespace test;

using DragWidgets = ToolkitTest;

class SlideControl : public ToolkitTest {
protected:
    // With a distance of 600 points, a value of 1 stands for 600 points of dragging.
    SlideControl() { slide->setMaxDistance(600); }

    static constexpr Vec2 kMiddle{480, 320};
    CSlideEx* slide = place(CSlideEx::create({800, 600}), kMiddle);
};

TEST_F(SlideControl, ADragOfOverTwentyPointsTurnsThePage) {
    slide->setCount(3);
    const struct {
        Direction direction;
        Vec2 by;
        int page;
    } drags[] = {
        {Direction::Horizontal, {-20, 0}, 0}, {Direction::Horizontal, {-21, 0}, 1},
        {Direction::Vertical, {90, 21}, 2},   {Direction::Vertical, {0, 200}, 2},
        {Direction::Vertical, {0, -21}, 1},   {Direction::Horizontal, {21, 0}, 0},
    };
    for (const auto& each : drags) {
        slide->setDirection(each.direction);
        drag(kMiddle, kMiddle + each.by);
        stepSeconds(0.25f);
        EXPECT_EQ(slide->getCurrentIndex(), each.page);
        // Three pages spread over the values 0, 0.5 and 1.
        EXPECT_EQ(slide->getValue(), static_cast<float>(each.page) / 2);
    }
}

TEST_F(SlideControl, DotsAndButtonsFollowThePage) {
    CDotBar* dots = CDotBar::create(frame("dot", 8, 8), frame("current", 12, 12));
    slide->setDotBar(dots);
    slide->setCount(3);
    slide->setButtonNext(place(CButton::create("current"), {20, 20}));
    tap({20, 20});
    std::map<float, float> widthAt;
    for (Node* dot : dots->getChildren())
        widthAt[dot->getPosition().x] += dot->getContentSize().width;
    EXPECT_EQ(widthAt, (std::map<float, float>{{-50, 8}, {0, 12}, {50, 8}}));

    // This tap reaches the last page, where there is no next one and the button must turn itself
    // off.
    tap({20, 20});
    EXPECT_FALSE(slide->getButtonNext()->getEnabled());
    EXPECT_EQ(slide->getButtonNext()->getShownColor(), (Rgba{166, 166, 166, 100}));
    slide->setCount(1);
    // Index 7 is out of range, and a single page leaves no span to divide the value by. Both have
    // to end at 0.
    slide->slideToIndex(7);
    stepSeconds(0.25f);
    EXPECT_EQ(dots->getValue(), 0);
    EXPECT_EQ(slide->getValue(), 0);
}

TEST_F(SlideControl, AFlingCoastsAndAFingerCatchesIt) {
    slide->setIsContinuous(true);
    // 60 points at 1000 a second, then half a second of coasting at half that on average.
    press(kMiddle);
    Director::get().step(0.06f);
    moveTo(kMiddle - Vec2{60, 0});
    // The repeated move covers no distance in no time. It must neither wipe out the measured speed
    // nor make it infinite.
    moveTo(kMiddle - Vec2{60, 0});
    release(kMiddle - Vec2{60, 0});
    stepSeconds(0.6f);
    EXPECT_NEAR(slide->getValue() * 600, 60 + 250, 0.1f);

    drag(kMiddle, kMiddle + Vec2{100, 0});
    // The drag sets the control coasting again and this press stops it. The value must then hold
    // both under the resting finger and after it lifts, so no old speed may be left over.
    press(kMiddle);
    const float caught = slide->getValue();
    stepSeconds(0.5f);
    release(kMiddle);
    stepSeconds(0.5f);
    EXPECT_EQ(slide->getValue(), caught);
}

TEST_F(SlideControl, ItOvershootsByTheBounceDistanceAndComesBack) {
    slide->setIsContinuous(true);
    float lowest = 0;
    slide->listenSlideRefresh([&](float value) { lowest = std::min(lowest, value); });
    drag(kMiddle, kMiddle + Vec2{200, 0}, 1);
    stepSeconds(0.3f);
    // The finger covers only 200 of 600 points, a third. Coasting carries the control on until the
    // bounce limit stops it at half.
    EXPECT_EQ(lowest, -0.5f);
    EXPECT_EQ(slide->getValue(), 0);

    slide->setBounceable(false);
    slide->slideRefresh(1.4f);
    // Without bouncing, 1.4 is cut to 1, and a value that is not a number is ignored instead of
    // being stored.
    slide->slideRefresh(NAN);
    EXPECT_EQ(slide->getValue(), 1);
}

TEST_F(DragWidgets, AScrollViewFollowsTheFingerAndSnapsBack) {
    const struct {
        ScrollDirection direction;
        bool isBounceable;
        Vec2 held, atRest;
    } cases[] = {
        {ScrollDirection::Horizontal, false, {-100, 0}, {-100, 0}},
        {ScrollDirection::Horizontal, true, {-250, 0}, {-100, 0}},
        {ScrollDirection::Vertical, true, {0, 40}, {0, 0}},
        {ScrollDirection::Both, true, {-250, 40}, {0, 0}},
    };
    for (const auto& each : cases) {
        CScroll* scroll = stage.add(CScroll::create({400, 300}, each.direction));
        CSprite* content = CSprite::create();
        scroll->addChild(content);
        scroll->setContainerSize({500, 300});
        scroll->setBounceable(each.isBounceable);
        scroll->setTouchEnabled(true);
        // Neither the first move nor one that leaves the view scrolls.
        press({390, 100});
        // Only the step from 350 to 100 counts, which gives -250 across and 40 up. Without
        // bouncing, the content stops at 400 - 500 = -100, the point where its right edge meets
        // that of the view.
        for (const Vec2 point : {Vec2{350, 100}, {100, 140}, {-50, 140}})
            moveTo(point);
        EXPECT_EQ(content->toWorld({}), each.held);
        release({-50, 140});
        stepSeconds(0.2f);
        EXPECT_EQ(content->toWorld({}), each.atRest);
    }
}

TEST_F(DragWidgets, ADragLayerReportsMovesWithinItsViewAndTimesACancelledDrag) {
    CSlide* slide = place(CSlide::create({200, 200}), {100, 0});
    std::vector<float> steps;
    float seconds = 0;
    slide->listenSlideMoved([&](CSlide*, Vec2 from, Vec2 to) { steps.push_back(to.x - from.x); });
    slide->listenSlideEnded([&](CSlide*, Vec2, Vec2, float total) { seconds = total; });
    press({50, 50});
    for (const float x : {120.0f, 150.0f, 400.0f})
        moveTo({x, 50});
    stepSeconds(0.5f);
    cancel({400, 50});
    // The first move only sets the starting point and reports 0, the second reports 150 - 120 =
    // 30, and 400 lies outside the view.
    EXPECT_THAT(steps, testing::ElementsAre(0, 30));
    EXPECT_NEAR(seconds, 0.5f, 0.002f);
}

TEST_F(DragWidgets, AJoystickStopsAtItsRimAndCentresHoweverTheTouchEnds) {
    CJoystick* stick = place(CJoystick::create(frame("pad", 120, 120), "pad"), {200, 200});
    // These are plain function pointers, which carry no default arguments, so the finger is passed
    // explicitly below.
    for (const auto end : {&release, &cancel}) {
        press({200, 225});
        // The reach is 50 points: 25 up is a value of 0.5, and 100 to the right is held at 50.
        EXPECT_THAT(stick->getValue(), IsAt(0, 0.5));
        moveTo({300, 200});
        EXPECT_THAT(stick->getJoystickSprite()->getPosition(), IsAt(50, 0));
        end({300, 200}, 0);
        // The value drops to zero at once, while the picture takes a moment to glide back.
        EXPECT_THAT(stick->getValue(), IsAt(0, 0));
        stepSeconds(0.2f);
        EXPECT_THAT(stick->getJoystickSprite()->getPosition(), IsAt(0, 0));
    }
}

} // namespace
