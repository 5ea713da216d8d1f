/*
 * Walks the campaign map: which levels open, where the map stands, and how it reacts to drags,
 * returns and a lost battle. Saves are mostly prepared by winning the first so many levels, twelve
 * to a stage, and the map is reached through the dragon's page. Level buttons are looked up by
 * stage and level on every use, as the map is built anew with each launch.
 */
#include "game/battle/layers/CLayerGameMain.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/map/CLayerMainMap.h"
#include "game/ui/map/CLevelButton.h"
#include "tests/ui/Menus.h"

namespace {

using namespace menus;
using namespace playtest;

constexpr const char* kMarker = "share_193.png";

// Throws when nothing matches, so callers can use the result without a null check.
CLevelButton* levelButton(int stage, int level) {
    for (CLevelButton* button : findAll<CLevelButton>()) {
        if (button->getStage() == stage && button->getLevel() == level)
            return button;
    }
    throw std::runtime_error("the level is not on the map");
}

void tapLevel(int stage, int level) {
    // The part that takes the tap is a button inside the level's node.
    tapNode(find<qel::CButton>(levelButton(stage, level)));
    settle();
}

struct Map : MenuTest {
    void openMap(const std::function<void()>& prepareSave = nullptr) {
        open(prepareSave);
        tapThrough({kStart, kToBattle});
    }
};

TEST_F(Map, ANewPlayerCanEnterOnlyTheFirstLevel) {
    openMap();
    EXPECT_TRUE(findPicture(kMarker, levelButton(1, 1)));
    // A locked level still shows its number, but tapping it leaves the map open.
    EXPECT_THAT(textsInView(levelButton(1, 2)), testing::ElementsAre("1-2"));
    tapLevel(1, 2);
    EXPECT_TRUE(find<CLayerMainMap>());
    tapLevel(1, 1);
    EXPECT_TRUE(find<CSceneGame>());
}

TEST_F(Map, OpensOnTheFurthestLevelAndShowsWhatWasWon) {
    openMap([] {
        // Sixteen wins are the twelve of stage 1 and four of stage 2, so 2-4 is the last one won
        // and 2-5 the one reached. They bring no cups; 2-4 gets its own in the next line.
        winLevels(16, 2);
        CDataUser::setLevelCup(2, 4, true, true);
    });
    EXPECT_NEAR(levelButton(2, 5)->toWorld({}).x, 376.0f, 0.5f);
    EXPECT_EQ(findPictures(kMarker).size(), 1u);
    CLevelButton* won = levelButton(2, 4);
    EXPECT_EQ(findPictures("share_089.png", won).size(), 2u);
    EXPECT_TRUE(findPicture("share_086.png", won));
    EXPECT_THAT(textsInView(won), testing::IsEmpty());
    tapLevel(2, 4);
    EXPECT_EQ(CDataUser::getCurrentStage(), 2);
    EXPECT_EQ(CDataUser::getCurrentLevel(), 4);
}

TEST_F(Map, ADragThatBeginsOnALevelMovesTheMapAndEntersNothing) {
    openMap([] { winLevels(2, 3); });
    const engine::Node* button = find<qel::CButton>(levelButton(1, 3));
    const engine::Vec2 before = placeOf(*button);
    test::drag(before, before - engine::Vec2{100, 0});
    test::stepSeconds(1.5f);
    EXPECT_TRUE(find<CLayerMainMap>());
    // The map must follow the finger for its full 100 points, less rounding, and may glide on
    // further.
    EXPECT_LT(placeOf(*button).x, before.x - 99.0f);
}

TEST_F(Map, ABossLevelNeedsBothItsStarsAndItsCups) {
    // Level 1-12 asks for 30 stars and 8 cups. Eleven levels give 22 stars with 11 cups, then 33
    // stars with none, then 33 with 11; only the last will do.
    for (const auto& [stars, hasCups] : {std::pair{2, true}, {3, false}, {3, true}}) {
        openMap([stars = stars, hasCups = hasCups] { winLevels(11, stars, hasCups); });
        CDataUser::setCurDragonNirvanaCount(2);
        tapLevel(1, 12);
        // The count is cleared by the tap even when the level refuses to open.
        EXPECT_EQ(CDataUser::getCurDragonNirvanaCount(), 0);
        if (stars == 3 && hasCups)
            EXPECT_TRUE(find<CSceneGame>());
        else
            EXPECT_THAT(textsInView(find<CDialogConfirm>()), testing::ElementsAre("30", "8"));
    }
}

TEST_F(Map, GivesWayToTheUpgradePageWhenADefeatedPlayerAsksForIt) {
    openMap([] { CDataUser::setPlayerGuideLevelone(true); });
    tapLevel(1, 1);
    // Lets the countdown at the start of the battle pass before the defeat is forced.
    test::stepSeconds(3.6f);
    find<CLayerGameMain>()->loseGame();
    settle();
    tapThrough({kCross, kUpgradeAfterLoss});
    EXPECT_EQ(game->host().adsShown, 1);
    EXPECT_TRUE(shows(kToBattle));
    // The request for the upgrade page must be used up once it has been followed.
    EXPECT_FALSE(Global::sharedCenter()->m_bGotoMagic);
}

TEST_F(Map, TheMarkerBobsOverTheSamePlaceAfterEveryReturn) {
    openMap();
    for (int visit = 0; visit < 4; ++visit) {
        test::stepSeconds(0.4f);
        tapPicture("share_107.png");
        // Only the key, without the usual wait, so that the marker is measured right on return.
        // Having been left in mid-movement, it would drift from 110 a little more with each visit
        // if it started from where it stopped.
        test::pressKey(engine::Key::Back);
        EXPECT_NEAR(findPicture(kMarker)->getPosition().y, 110.0f, 0.5f);
    }
}

} // namespace
