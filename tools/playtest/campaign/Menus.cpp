#include "tools/playtest/campaign/Menus.h"

#include "game/data/Global.h"
#include "game/ui/achievements/CSceneAchievement.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/main/CSceneMain.h"
#include "game/ui/map/CLevelButton.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "libQel/common/Screen.h"
#include "libQel/widget/CButton.h"
#include "tools/playtest/driver/Controls.h"
#include "tools/playtest/driver/Player.h"

namespace playtest {
namespace {

using namespace control;
using engine::Vec2;

constexpr const char* kRewardMark = "share_197.png";

/// Long enough for any page to slide in, or the carousel to turn.
constexpr float kSettleSeconds = 0.6f;
constexpr int kMostTries = 30;
constexpr float kLongestDrag = 400.0f;
/// Slowly, or the map would fly on past the level.
constexpr int kMapDragFrames = 60;
/// From one end of the list of achievements to the other.
constexpr float kListDrag = 300.0f;
/// A place this near the top or the side of the screen is scrolled further in before it is tapped.
constexpr float kEdge = 100.0f;

/// Repeats a gesture, and lets the screen settle, until the goal is reached.
void repeatUntil(const std::string& goal, const std::function<bool()>& isReached,
                 const std::function<void()>& gesture) {
    for (int tries = 0; !isReached(); ++tries) {
        if (tries == kMostTries)
            throw std::runtime_error("could not reach " + goal);
        gesture();
        test::stepSeconds(kSettleSeconds);
    }
}

template <class Scene>
void settleIn() {
    waitFor<Scene>();
    test::stepSeconds(kSettleSeconds);
}

void goToStartPage() {
    repeatUntil(
        "the start page", [] { return findPicture(kStart); }, [] { tapPicture(kBack); });
}

bool isInFront(DragonId dragon) {
    return Global::sharedCenter()->m_iSelectedDragonType == toDragonType(dragon);
}

void claimRewardsInView() {
    const auto findClaim = []() -> const engine::Node* {
        for (const engine::Node* claim : findPictures(kClaim)) {
            if (const float y = placeOf(*claim).y;
                y > kEdge / 2 && y < ScreenSize.height - 1.5f * kEdge)
                return claim;
        }
        return nullptr;
    };
    repeatUntil(
        "the last reward", [&] { return !findClaim(); }, [&] { tapNode(findClaim()); });
}

void scrollList(float distance) {
    const Vec2 half{0.0f, distance / 2};
    test::drag(PointCenter - half, PointCenter + half);
    test::stepSeconds(2 * kSettleSeconds);
}

/// The map holds every level's button, so this tells which way to drag as well.
const engine::Node& findButton(LevelId id) {
    for (CLevelButton* button : findAll<CLevelButton>()) {
        if (LevelId{button->getStage(), button->getLevel()} != id)
            continue;
        for (const engine::Node* child : button->getChildrenByDepth()) {
            if (dynamic_cast<const qel::CButton*>(child))
                return *child;
        }
    }
    throw std::runtime_error("the map has no level " + id.name());
}

void scrollMapTo(const engine::Node& button) {
    const auto offCentre = [&] { return placeOf(button).x - PointCenter.x; };
    repeatUntil(
        "a level on the map", [&] { return std::abs(offCentre()) < PointCenter.x - kEdge; },
        [&] {
            const Vec2 from{PointCenter.x, kEdge / 4};
            test::drag(from, from - Vec2{std::clamp(offCentre(), -kLongestDrag, kLongestDrag), 0},
                       kMapDragFrames);
        });
}

} // namespace

void claimAchievements() {
    goToStartPage();
    if (!findPicture(kRewardMark))
        return;
    tapPicture(kAchievements);
    settleIn<CSceneAchievement>();
    claimRewardsInView();
    scrollList(kListDrag);
    claimRewardsInView();
    scrollList(-kListDrag);
    test::pressKey(engine::Key::Back);
    settleIn<CSceneMain>();
    if (findPicture(kRewardMark))
        throw std::runtime_error("a reward is due but could not be claimed");
}

void turnCarouselTo(DragonId dragon) {
    goToStartPage();
    repeatUntil(
        "the dragon on the carousel", [dragon] { return isInFront(dragon); },
        [] { tapPicture(kCarouselArrow); });
}

void visitDragon(DragonId dragon) {
    if (isInFront(dragon) && findPicture(kLevelTab))
        return;
    turnCarouselTo(dragon);
    tapPicture(kStart);
    test::stepSeconds(kSettleSeconds);
}

void buy(Purchase purchase) {
    // A locked dragon's page shows no price but its own.
    tapPicture(purchase == Purchase::Skill     ? kSkillTab
               : purchase == Purchase::Advance ? kAdvanceTab
                                               : kLevelTab);
    test::stepSeconds(kSettleSeconds);
    tapNode(find<CUpdateButton>());
    settleIn<CSceneMain>();
}

void enterLevel(LevelId level, DragonId dragon) {
    visitDragon(dragon);
    tapPicture(kToBattle);
    test::stepSeconds(kSettleSeconds);
    const engine::Node& button = findButton(level);
    scrollMapTo(button);
    tapNode(&button);
    const CSceneGame* battle = waitFor<CSceneGame>();
    if (LevelId{battle->getStage(), battle->getLevel()} != level)
        throw std::runtime_error("the button of " + level.name() + " led to another level");
}

void returnToMap() {
    tapPicture(kMap);
    settleIn<CSceneMain>();
}

} // namespace playtest
