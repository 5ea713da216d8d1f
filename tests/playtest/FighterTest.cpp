#include "engine/input/Input.h"
#include "game/battle/items/CPrize.h"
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

/// A veteran of the dragon, with all its stars, who has seen every hint.
playtest::Setup setUpVeteran(engine::Size frame, DragonId dragon) {
    const Veteran veteran{.dragon = dragon, .advancedLevel = kMaxAdvancedLevel};
    playtest::Setup setup = veteran.setUp(1, frame);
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
    explicit AVeteran(engine::Size frame = playtest::Setup{}.frame, DragonId dragon = DragonId::Red)
        : game(setUpVeteran(frame, dragon)) {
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

/// Where a finger came down, whether the skill had a charge to cast then, and whether a pickup
/// showed there.
struct Landing {
    Vec2 place;
    bool canCast = false;
    bool isOnPickup = false;
};

/// Hears each finger come down, before anyone can claim it.
class Landings : public engine::InputListener {
public:
    Landings() { engine::Input::get().addTouchListener(*this, INT_MIN, engine::TouchRole::Share); }
    Landings(const Landings&) = delete;
    ~Landings() override { engine::Input::get().removeTouchListener(*this); }

    bool touchBegan(const engine::Touch& touch) override {
        const auto covers = [&touch](CPrize* pickup) {
            return boundsOf(*pickup).contains(touch.location);
        };
        all.push_back({touch.location, CDataUser::getCurDragonNirvanaCount() > 0,
                       std::ranges::any_of(findAll<CPrize>(), covers)});
        return false;
    }

    std::vector<Landing> all;
};

/// A part of the head-up display, and whether a fighter may mean to touch it.
struct Part {
    Rect bounds;
    bool isSkill = false;
};

/// The purse and life bar, the wave bar, the pause button and the buttons of the skill and bomb.
std::vector<Part> headUpDisplay() {
    std::vector<Part> parts;
    for (engine::Node* node : nodesInView()) {
        const auto* button = dynamic_cast<CNirvanaButton*>(node);
        if (button || dynamic_cast<CAssetBar*>(node) || dynamic_cast<CWaveBar*>(node) ||
            dynamic_cast<CShareButton*>(node))
            parts.push_back({boundsOf(*node), button && node != findSpecialButton(true)});
    }
    return parts;
}

struct Field {
    engine::Size frame;
    LevelId level;
    DragonId dragon = DragonId::Red;
    Talent talent;
};

void PrintTo(const Field& field, std::ostream* out) {
    *out << field.level.name() << ' ' << colourOf(field.dragon) << " at " << field.frame.width
         << 'x' << field.frame.height;
}

class OnAScreen : public AVeteran, public testing::WithParamInterface<Field> {
protected:
    OnAScreen() : AVeteran(GetParam().frame, GetParam().dragon) {}
};

TEST_P(OnAScreen, TheFighterTouchesTheHeadUpDisplayOnlyToCastTheSkillOrTakeAPickup) {
    enterLevel(GetParam().level, GetParam().dragon);
    const std::vector<Part> display = headUpDisplay();
    ASSERT_EQ(display.size(), 5u);
    const Landings landings;
    EXPECT_TRUE(playBattle(GetParam().talent).isWon);

    ASSERT_THAT(landings.all, testing::Not(testing::IsEmpty()));
    for (const auto& [place, canCast, isOnPickup] : landings.all) {
        for (const Part& part : display) {
            EXPECT_FALSE(part.bounds.contains(place) && !isOnPickup && !(part.isSkill && canCast))
                << "at " << place.x << ", " << place.y;
        }
    }
}

/// Slow and shaky, as the tour's player who lets the monsters come.
constexpr Talent kDawdler{.reactionSeconds = 0.6f, .waver = 25.0f};

// Battles in which a finger that paid the display no heed came down on the purse or the wave bar.
INSTANTIATE_TEST_SUITE_P(OnSixteenByTen, OnAScreen,
                         testing::Values(Field{{1024, 640}, {1, 5}, DragonId::Red, kDawdler},
                                         Field{{1024, 640}, {2, 1}, DragonId::Green, kDawdler},
                                         Field{{1024, 640}, {3, 12}, DragonId::Black, kDawdler}));

} // namespace
} // namespace playtest
