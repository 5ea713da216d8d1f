/*
 * Checks how the player's progress is stored and how upgrade prices are worked out. The progress
 * tests write through the static setters of CDataUser and read back through its getters and
 * totals, covering results that may only improve, resets, values out of range, targets that do not
 * exist and counters near overflow. One test writes raw keys to the store instead, to see what the
 * getters make of them. The price test is a plain table of inputs and results and needs no player.
 */
#include "engine/storage/KeyValueStore.h"
#include "libQel/common/ClickSound.h"
#include "tests/support/FreshPlayer.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using User = CDataUser;

// CDataUser is static and would carry values from one test into the next. GoogleTest builds a new
// fixture for each test, so the member is set up before the body and torn down after it.
struct Player : testing::Test {
    test::FreshPlayer player;
};

TEST_F(Player, ResultsOnlyImproveUnlessForced) {
    User::setLevelStar(1, 3, 3, false);
    User::setLevelStar(4, 12, 1, false);
    // Two stars do not replace the three already stored, so the total stays 3 + 1 = 4. The forced
    // call further down does replace them, which gives 2 + 1 = 3.
    User::setLevelStar(1, 3, 2, false);
    User::setLevelCup(2, 5, true, false);
    User::setLevelCup(2, 5, false, false);
    User::setLastStageLevel(2, 1, false);
    // Stage counts before level: 1-12 is behind 2-1 although its level number is higher.
    User::setLastStageLevel(1, 12, false);
    EXPECT_EQ(User::getAllStar(), 4);
    EXPECT_EQ(User::getThreeStarCount(), 1);
    EXPECT_EQ(User::getAllCup(), 1);
    EXPECT_EQ(std::pair(User::getLastStage(), User::getLastLevel()), std::pair(2, 1));

    User::setLevelStar(1, 3, 2, true);
    User::setLevelCup(2, 5, false, true);
    User::setLastStageLevel(1, 12, true);
    EXPECT_EQ(User::getAllStar(), 3);
    EXPECT_EQ(User::getAllCup(), 0);
    EXPECT_EQ(std::pair(User::getLastStage(), User::getLastLevel()), std::pair(1, 12));
}

TEST_F(Player, AResetClearsProgressButKeepsSettingsAndBoughtDragons) {
    User::setGoldCount(500);
    User::setLevelStar(1, 1, 3, false);
    User::setBlueDragonUnLock(1);
    User::setCurrentDragon(DragonId::Blue);
    User::setBlueDragonHeroLevel(9);
    User::setBlueDragonAdvancedLevel(5);
    User::setSettingSound(false);
    User::resetData(false);
    EXPECT_EQ(User::getGoldCount(), 500);
    // The level of the dragon's shot follows its hero level plus one, so 9 gives 10 here and 0
    // gives 1 after the full reset.
    EXPECT_EQ(User::getMagicLevel(MagicType::BlueShot), 10);

    User::resetData(true);
    EXPECT_EQ(User::getGoldCount(), 0);
    EXPECT_EQ(User::getAllStar(), 0);
    EXPECT_EQ(User::getBlueDragonHeroLevel(), 0);
    EXPECT_EQ(User::getMagicLevel(MagicType::BlueShot), 1);
    // The advanced level goes back to this dragon's lowest value, which is not zero.
    EXPECT_EQ(User::getBlueDragonAdvancedLevel(), 2);
    EXPECT_EQ(User::getUnlockMagic(), 4);
    EXPECT_TRUE(User::getLevelLock(1, 1));

    EXPECT_EQ(User::getBlueDragonUnLock(), 1);
    EXPECT_EQ(User::getCurrentDragon(), DragonId::Blue);
    EXPECT_FALSE(User::getSettingSound());
    EXPECT_FALSE(qel::m_bPlayEffect);
}

TEST_F(Player, StoredDragonValuesAreBroughtIntoRange) {
    auto& store = engine::KeyValueStore::shared();
    // Writing to the store directly goes around the setters, as a damaged or outdated save would.
    store.setInt("DATA_USER_RED_DRAGON_HERO_LEVEL", 500);
    store.setInt("DATA_USER_GREEN_DRAGON_ADVANCED_LEVEL", 1);
    store.setInt("DATA_USER_BLACKDRAGON_NIRVANA_COUNT", -3);

    EXPECT_EQ(User::getRedDragonHeroLevel(), 19);
    EXPECT_EQ(User::getGreenDragonAdvancedLevel(), 3);
    EXPECT_EQ(User::getBlackDragonNirvanaCount(), 0);
    // The getter does more than return a corrected value: it also writes the correction back to
    // the store.
    EXPECT_EQ(store.getInt("DATA_USER_GREEN_DRAGON_ADVANCED_LEVEL"), 3);
}

TEST_F(Player, WhatDoesNotExistIsRefused) {
    // Unchecked, each of these would land on a neighbour.
    User::setLevelStar(1, 13, 3, true);
    // With twelve levels to a stage, level 0 of stage 2 would be counted as 1-12, just as 1-13
    // above would be counted as 2-1.
    User::setLevelCup(2, 0, true, true);
    User::setLastStageLevel(5, 1, true);
    User::setMagicLevel(MagicType{10150}, 9);
    User::setMagicSelected(4, 10200);
    User::setHeroLevel(DragonId{7}, 5);

    EXPECT_EQ(User::getAllStar() + User::getAllCup(), 0);
    EXPECT_EQ(User::getLastStage(), 1);
    EXPECT_EQ(User::getMagicLevel(MagicType::RedShot), 1);
    EXPECT_EQ(User::getMagicTypeUsing(), MagicType::None);
    EXPECT_EQ(User::getMagicSelected(4), 0);
    EXPECT_EQ(User::getHeroLevel(DragonId{7}), 0);
    // An existing level that has not been won reports true, so false marks a level that does not
    // exist.
    EXPECT_FALSE(User::getLevelLock(1, 13));
}

TEST_F(Player, CountersStopAtTheirLargestValue) {
    // The first round brings each counter close to the limit. The second would overflow a signed
    // int, which is undefined in C++, so the addition has to stop at INT_MAX.
    for (int round = 0; round < 2; ++round) {
        User::plusGoldCount(INT_MAX - 1);
        User::plusAllGainGold(INT_MAX - 1);
        User::plusAdvanceNumber(DragonId::Red, INT_MAX - 1);
    }
    User::minusGoldCount(1);
    // Taking one away must give exactly INT_MAX - 1, which proves that the gold stood at the limit
    // and not beyond it.
    EXPECT_EQ(User::getGoldCount(), INT_MAX - 1);
    EXPECT_EQ(User::getAllGainGold(), INT_MAX);
    EXPECT_EQ(User::getRedDragonAdvanceNumber(), INT_MAX);
}

TEST(Prices, FollowEachDragonsFormula) {
    const struct {
        DragonType dragon;
        int n, state, skill, advance;
    } cases[] = {
        {DragonType::Red, 1, 50, 500, 10},     {DragonType::Red, 10, 1400, 5000, 99},
        {DragonType::Blue, 4, 2600, 4000, 80}, {DragonType::Green, 2, 4300, 2000, 30},
        {DragonType::Black, 4, 5500, 80, 80},  {DragonType::None, 3, 0, 0, 0},
    };
    // The binding takes the members by position, so the names here must keep the order of the
    // struct. The advance price is not proportional to n: red costs 10 at 1 but 99 at 10. Without
    // a dragon each price is 0.
    for (const auto& [dragon, n, state, skill, advance] : cases) {
        EXPECT_EQ(Global::countHeroStateCoin(dragon, n), state);
        EXPECT_EQ(Global::countHeroSkillCoin(dragon, n), skill);
        EXPECT_EQ(Global::countHeroAdvanceCoin(dragon, n), advance);
    }
}

} // namespace
