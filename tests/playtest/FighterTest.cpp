#include "engine/input/Input.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "game/data/CDataUser.h"
#include "game/ui/battle/CDialogPause.h"
#include "game/ui/battle/CWaveBar.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/dialogs/CDialogPrize.h"
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CShareButton.h"
#include "tools/playtest/campaign/Battle.h"
#include "tools/playtest/campaign/Menus.h"
#include "tools/playtest/campaign/Veteran.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/tour/Moments.h"

#include <gmock/gmock.h>

#include <climits>

namespace playtest {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kSettleSeconds = 0.7f;
/// Well after the countdown, with the first monsters on their way.
constexpr int kStrayFrame = 480;

/// A veteran of the red dragon who has seen every hint.
playtest::Setup setUpVeteran(engine::Size frame) {
    playtest::Setup setup = Veteran{.advancedLevel = kMaxAdvancedLevel}.setUp(1, frame);
    setup.prepareSave = [prepare = setup.prepareSave] {
        prepare();
        for (int guide = 0; guide < kPlayerGuideCount; ++guide)
            CDataUser::setPlayerGuide(static_cast<PlayerGuide>(guide), true);
    };
    return setup;
}

/// The veteran at the main menu. Any logged error fails the test.
class AVeteran : public testing::Test {
protected:
    explicit AVeteran(engine::Size frame = playtest::Setup{}.frame) : game(setUpVeteran(frame)) {
        game.skipIntro();
    }
    ~AVeteran() override { EXPECT_THAT(game.log().errors(), testing::IsEmpty()); }

    Driver game;
};

/// Where a stray finger lands, one tap after another, and which dialog that leaves in front.
struct Stray {
    const char* name;
    std::vector<std::function<const engine::Node*()>> taps;
    std::function<bool()> isAsking;
};

const engine::Node* pauseButton() {
    return findPicture(control::kPause);
}

bool isPaused() {
    return find<CDialogPause>() != nullptr;
}

bool asks(ConfirmDialogType question) {
    const auto* dialog = find<CDialogConfirm>();
    return dialog && dialog->isShowing(question);
}

const Stray kStrays[] = {
    {"Pause", {pauseButton}, isPaused},
    {"LeaveFromThePause",
     {pauseButton, [] { return findPicture("ui_605.png"); }},
     [] { return isPaused() && asks(ConfirmDialogType::LeaveBattle); }},
    {"GiftFromThePause",
     {pauseButton, [] { return findPicture(control::kGift); }},
     [] { return isPaused() && asks(ConfirmDialogType::BigGiftOffer); }},
    {"BombWithNoneLeft",
     {[] { return findSpecialButton(true); }},
     [] { return asks(ConfirmDialogType::NoNuclear); }},
};

void PrintTo(const Stray& stray, std::ostream* out) {
    *out << stray.name;
}

class AfterAStrayTouch : public AVeteran, public testing::WithParamInterface<Stray> {};

TEST_P(AfterAStrayTouch, TheFighterAnswersWhatItOpenedAndWinsTheBattle) {
    enterLevel({1, 2}, DragonId::Red);
    bool hasAsked = false;
    const Outcome outcome = playBattle({}, [&](int frame) {
        if (frame != kStrayFrame)
            return;
        for (const auto& target : GetParam().taps) {
            const engine::Node* node = target();
            ASSERT_TRUE(node);
            tour::tapWithOtherFinger(placeOf(*node));
            test::stepSeconds(kSettleSeconds);
        }
        hasAsked = GetParam().isAsking();
    });
    EXPECT_TRUE(hasAsked);
    EXPECT_TRUE(outcome.isWon);
}

INSTANTIATE_TEST_SUITE_P(FromTheField, AfterAStrayTouch, testing::ValuesIn(kStrays),
                         [](const auto& info) { return std::string(info.param.name); });

/// Where a finger came down, and whether the skill had a charge to cast then.
struct Landing {
    Vec2 place;
    bool canCast = false;
};

/// Hears each finger come down, before anyone can claim it.
class Landings : public engine::InputListener {
public:
    Landings() { engine::Input::get().addTouchListener(*this, INT_MIN, engine::TouchRole::Share); }
    Landings(const Landings&) = delete;
    ~Landings() override { engine::Input::get().removeTouchListener(*this); }

    bool touchBegan(const engine::Touch& touch) override {
        all.push_back({touch.location, CDataUser::getCurDragonNirvanaCount() > 0});
        return false;
    }

    std::vector<Landing> all;
};

/// A part of the head-up display, and whether a fighter may mean to touch it.
struct Control {
    Rect bounds;
    bool isSkill = false;
};

/// The purse and life bar, the wave bar, the pause button and the buttons of the skill and bomb.
std::vector<Control> headUpDisplay() {
    std::vector<Control> controls;
    for (engine::Node* node : nodesInView()) {
        const auto* button = dynamic_cast<CNirvanaButton*>(node);
        if (button || dynamic_cast<CAssetBar*>(node) || dynamic_cast<CWaveBar*>(node) ||
            dynamic_cast<CShareButton*>(node))
            controls.push_back({boundsOf(*node), button && node != findSpecialButton(true)});
    }
    return controls;
}

struct Field {
    engine::Size frame;
    LevelId level;
};

void PrintTo(const Field& field, std::ostream* out) {
    *out << field.level.name() << " at " << field.frame.width << 'x' << field.frame.height;
}

class OnAScreen : public AVeteran, public testing::WithParamInterface<Field> {
protected:
    OnAScreen() : AVeteran(GetParam().frame) {}
};

TEST_P(OnAScreen, TheFighterTouchesTheHeadUpDisplayOnlyToCastTheSkill) {
    enterLevel(GetParam().level, DragonId::Red);
    const std::vector<Control> display = headUpDisplay();
    ASSERT_EQ(display.size(), 5u);
    const Landings landings;
    EXPECT_TRUE(playBattle({}).isWon);

    ASSERT_THAT(landings.all, testing::Not(testing::IsEmpty()));
    for (const auto& [place, canCast] : landings.all) {
        for (const Control& control : display) {
            EXPECT_FALSE(control.bounds.contains(place) && !(control.isSkill && canCast))
                << "at " << place.x << ", " << place.y;
        }
    }
}

// Levels whose pickups and monsters come near the display at these sizes.
INSTANTIATE_TEST_SUITE_P(OfOtherShapes, OnAScreen,
                         testing::Values(Field{{1024, 640}, {1, 8}}, Field{{800, 600}, {1, 9}},
                                         Field{{1280, 800}, {1, 11}}));

} // namespace
} // namespace playtest
