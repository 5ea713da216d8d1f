/*
 * Checks buttons, dialogs, tabs, sliders and switches as a user meets them, by touching the screen
 * and listening to what answers. A square behind the widgets notes the touches that nobody in
 * front has claimed, so the word "behind" means that a touch got through. Sounds, selections and
 * hiding are noted as words too, which lets one string check their order. Steps in time separate
 * what happens at once from what is animated.
 */
#include "engine/audio/Audio.h"
#include "libQel/common/ClickSound.h"
#include "libQel/widget/CDialog.h"
#include "libQel/widget/CSlider.h"
#include "libQel/widget/CSwitch.h"
#include "libQel/widget/CTab.h"
#include "tests/libQel/ToolkitTest.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;
using namespace qel;
using namespace test;

/// Frames are told apart by their widths.
class MenuWidgets : public ToolkitTest {
protected:
    MenuWidgets() { stage.add(square())->listenTouchBegan(note("behind")); }

    static float widthOf(const Node* node) { return node->getContentSize().width; }

    const std::string up = frame("up", 60, 60);
    const std::string down = frame("down", 62, 60);
    const std::string lit = frame("lit", 64, 60);
};

TEST_F(MenuWidgets, AButtonAnswersAPressAndSpringsBackWhenTheFingerLeaves) {
    const LogCapture missingSound;
    Audio::shared().setListener([sound = note("sound")](auto, auto) { sound(); });
    CButton* button = stage.add(
        CButton::create(up, down, {}, "tick.ogg", act::call(note("in")), act::call(note("out"))));
    button->listenTouch(note("click"));

    press({});
    stepFrames();
    EXPECT_EQ(widthOf(button), 62);
    moveTo({200, 0});
    // No frame passes between the move and this check, so the button springs back at once. Its
    // release outside then gives no click.
    EXPECT_EQ(widthOf(button), 60);
    release({200, 0});
    stepFrames();
    EXPECT_EQ(heard(), "sound in out");

    // With effects off, the same tap runs both actions and the click but plays no sound.
    m_bPlayEffect = false;
    tap({});
    EXPECT_EQ(heard(), "in click out");
    // The switch is global, as is the audio listener removed below. Both must be put back, or they
    // would reach into later tests.
    m_bPlayEffect = true;
    button->setEnabled(false);
    tap({});
    // A disabled button does not claim the touch, so it falls through to the square.
    EXPECT_EQ(heard(), "behind");
    Audio::shared().setListener({});
}

TEST_F(MenuWidgets, AModalDialogTakesEveryTouchWithItsButtonsFirst) {
    CDialog* dialog = place(CDialog::create(frame("panel", 400, 300)), {500, 300});
    CButton* button = CButton::create(up);
    button->listenTouch(note("button"));
    dialog->addChild(button);
    dialog->listenHide(note("hidden"));
    // The background starts at the screen's corner although the dialog itself stands at 500, 300.
    EXPECT_THAT(dialog->getBackground()->toWorld({}), IsAt(0, 0));
    EXPECT_EQ(dialog->getBackground()->getShownColor(), (Rgba{0, 0, 0, 120}));

    dialog->show();
    dialog->setTouchPriority(-500000, true, true);
    dialog->setIsTouchBackgroundHide(false);
    stepFrames();
    tap({});
    // The button sits at the panel's lower left corner: 500 - 400 / 2 = 300 and 300 - 300 / 2 =
    // 150. It must still come before the background after the priority has changed. The tap before
    // it hits only the background and is swallowed.
    tap({300, 150});
    EXPECT_EQ(heard(), "button");
    dialog->setIsTouchBackgroundHide(true);
    tap({});
    // The first tap hides the dialog, so the second one already reaches the square.
    tap({});
    EXPECT_EQ(heard(), "hidden behind");
}

TEST_F(MenuWidgets, TwoFingersAnswerADialogOnce) {
    // The second finger lifts in the same frame, while the dialog is going, and when it is gone.
    for (const int framesBetween : {0, 5, 30}) {
        CDialog* dialog = stage.add(CDialog::create({}, {}, nullptr, act::wait(0.2f)));
        for (const float x : {200.0f, 400.0f}) {
            CButton* button = CButton::create(up);
            button->setPosition({x, 0});
            button->listenTouch(dialog, &CDialog::hide);
            dialog->addChild(button);
        }
        dialog->listenHide(note("answered"));
        dialog->show();
        stepFrames();
        // Both fingers are down before either lifts, so each button has claimed its touch by the
        // time the first one hides the dialog.
        press({200, 0}, 0);
        press({400, 0}, 1);
        release({200, 0}, 0);
        stepFrames(framesBetween);
        release({400, 0}, 1);
        EXPECT_EQ(heard(), "answered") << framesBetween;
        dialog->removeFromParent();
    }
}

TEST_F(MenuWidgets, ATabShowsOnlyThePageWhoseButtonWasPressedLast) {
    CTab* tab = stage.add(CTab::create());
    EXPECT_EQ(tab->getSelectedTabItem(), nullptr);
    for (int index = 0; index < 3; ++index) {
        tab->addTabItem(CTabItem::create(
            {.buttonSelectedFrame = lit, .buttonUnselectFrame = up, .buttonTouchFrame = down}));
    }
    CTabItem *second = tab->getTabItem(1), *third = tab->getTabItem(2);
    third->listenUnselect(note("unselected"));
    tab->listenSelect([this](CTabItem* item) { note(std::to_string(item->getTag()))(); });
    // Index 7 is beyond the three items and selects the last one, with tag 2.
    tab->selectTabItem(7);
    press({300, 580});
    // The tab changes on the press, before any release. The old item is told that it lost the
    // selection before the new one is announced.
    EXPECT_EQ(heard(), "2 unselected 1");
    release({300, 580});
    tap({300, 580});
    stepSeconds(0.1f);

    // Letting go and tapping the selected button again changes nothing, and so nothing is
    // reported.
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(tab->getSelectedTabItem(), second);
    EXPECT_TRUE(second->getTabItemContainer()->isVisible());
    EXPECT_FALSE(third->getTabItemContainer()->isVisible());
    EXPECT_EQ(widthOf(second->getTabItemButton()), 64);
    EXPECT_EQ(widthOf(third->getTabItemButton()), 60);
    EXPECT_THAT(second->getTabItemButton()->getScale(), IsAt(1.1, 1.1));

    tab->setAlignType(AlignType::Free);
    // With free alignment the starting position no longer moves the buttons, which keep their
    // places, but the container position still applies.
    tab->setTabItemButtonPositionBegin({});
    tab->setTabItemContainerPosition({5, 6});
    EXPECT_THAT(third->getTabItemButton()->getPosition(), IsAt(450, 580));
    EXPECT_THAT(third->getTabItemContainer()->getPosition(), IsAt(5, 6));
}

TEST_F(MenuWidgets, ASlidersThumbMovesOnlyAlongTheBar) {
    CSlider* slider = CSlider::create(frame("bar", 200, 20), "bar", frame("thumb", 10, 10));
    slider->getThumbSprite()->setPosition({0, 12});
    slider->setValue(25);
    // A quarter of the 200 point bar is 50. The height of 12 set by hand is left alone.
    EXPECT_THAT(slider->getThumbSprite()->getPosition(), IsAt(50, 12));

    // The slider has to work without a thumb, and then only its progress picture changes.
    slider->setThumbSprite(nullptr);
    slider->setValue(50);
    EXPECT_EQ(slider->getProgressSprite()->getContentSize().width, 100);
}

TEST_F(MenuWidgets, ASwitchFlipsAtOnceAndItsThumbEndsWhereTheValueIs) {
    CSwitch* toggle = place(CSwitch::create(frame("track", 200, 60), "track", up), {500, 300});
    toggle->listenChange([this](CSwitch* sender) { note(sender->getValue() ? "on" : "off")(); });
    toggle->setValue(false);
    tap({500, 300});
    EXPECT_EQ(heard(), "off on");
    // The new value is reported while the thumb is still on its way from the left.
    EXPECT_LT(toggle->getThumbSprite()->getPosition().x, 0);
    stepSeconds(0.1f);
    // The thumb stops with its edge at that of the track: (200 - 60) / 2 = 70.
    EXPECT_THAT(toggle->getThumbSprite()->getPosition(), IsAt(70, 0));

    tap({500, 300});
    // This second change comes before the first one has moved the thumb to its place. The later
    // movement must win, so that the thumb ends on the side of the value.
    toggle->toggle();
    stepSeconds(0.2f);
    EXPECT_EQ(heard(), "off on");
    EXPECT_THAT(toggle->getThumbSprite()->getPosition(), IsAt(70, 0));
}

} // namespace
