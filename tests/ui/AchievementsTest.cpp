/*
 * Plays the achievements page by tapping it and reads back the texts, pictures and holdings. Each
 * test seeds the saved totals inside open, then finds a row by its type and compares what it shows
 * with those totals. Claims change the same global player data that the checks read.
 */
#include "game/ui/achievements/CAchievItemBar.h"
#include "tests/ui/Menus.h"

namespace {

using namespace menus;
using namespace playtest;
using testing::ElementsAre;

constexpr const char* kNote = "share_197.png";
constexpr const char* kCrown = "achievement_huangguan1.png";
constexpr const char* kDone = "achievement_done.png";

CAchievItemBar* rowOf(AchievType type) {
    for (CAchievItemBar* row : findAll<CAchievItemBar>()) {
        if (row->getType() == type)
            return row;
    }
    // Throwing ends the test here with a reason, where a null row would crash the caller.
    throw std::runtime_error("the achievement is not in view");
}

using Achievements = MenuTest;

TEST_F(Achievements, ThreeTiersAreClaimedInTurnAndOnlyOnceReached) {
    open([] {
        winLevels(4, 3);
        CDataUser::setGoldCount(0);
    });
    EXPECT_TRUE(shows(kNote));
    tapThrough({kAchievements});
    CAchievItemBar* row = rowOf(AchievType::ThreeStarLevels);
    // Four wins with three stars reach the first two tiers, and nothing has been claimed yet.
    EXPECT_EQ(findPictures(kCrown, row).size(), 2u);
    EXPECT_THAT(textsInView(row), ElementsAre("a1b", "300g"));
    tapThrough({kClaim});
    EXPECT_EQ(CDataUser::getGoldCount(), 300);
    tapThrough({kClaim});
    EXPECT_EQ(CDataUser::getGoldCount(), 800);
    EXPECT_THAT(textsInView(row), ElementsAre("a5b", "1000g", "4l5"));
    // The third tier needs five and has four, so the row now shows the count and the slider stands
    // at 4 / 5 * 100 = 80.
    EXPECT_EQ(find<qel::CSlider>(row)->getValue(), 80.0f);
    EXPECT_FALSE(shows(kClaim));
    tapThrough({kBack});
    EXPECT_FALSE(shows(kNote));

    winLevels(5, 3);
    tapThrough({kAchievements});
    // The place is kept because the button goes with the first tap; the second tap must add
    // nothing to 800 + 1000.
    const engine::Vec2 claimPlace = placeOf(*findPicture(kClaim));
    test::tap(claimPlace);
    test::tap(claimPlace);
    EXPECT_EQ(CDataUser::getGoldCount(), 1800);
    EXPECT_TRUE(findPicture(kDone, row));
    EXPECT_THAT(textsInView(row), ElementsAre("a5b"));
    tapThrough({kBack});
    EXPECT_FALSE(shows(kNote));

    resetProgress();
    tapThrough({kAchievements});
    EXPECT_FALSE(shows(kCrown) || shows(kDone));
    EXPECT_THAT(textsInView(row), ElementsAre("a1b", "300g", "0l1"));
}

TEST_F(Achievements, TheListScrollsToItsLastRowAndEachRowCountsItsOwn) {
    open([] {
        winLevels(10, 2, true);
        CDataUser::setAllDestoryBuilding(7);
        // Two thousand million is close to the largest 32-bit int, 2147483647.
        CDataUser::setAllGainGold(2'000'000'000);
        CDataUser::setAllDestoryMonster(9);
        CDataUser::setGoldCount(0);
        CDataUser::setDiamontCount(0);
    });
    tapThrough({kAchievements});
    // Ten levels with two stars each make the 20.
    EXPECT_THAT(textsInView(rowOf(AchievType::Stars)), ElementsAre("c30d", "3000g", "20l30"));
    test::drag(PointCenter - engine::Vec2{0, 200}, PointCenter + engine::Vec2{0, 100});
    test::stepSeconds(1.5f);
    EXPECT_THAT(textsInView(rowOf(AchievType::ItemsDestroyed)), testing::Contains("7l50"));
    EXPECT_THAT(textsInView(rowOf(AchievType::MonstersDestroyed)), testing::Contains("9l1000"));

    tapPicture(kClaim, rowOf(AchievType::GoldGained));
    tapPicture(kClaim, rowOf(AchievType::Cups));
    EXPECT_EQ(CDataUser::getDiamontCount(), 5);
    EXPECT_EQ(CDataUser::getGoldCount(), 2000);
}

} // namespace
