// Winning, losing and coming back.

#include "game/battle/layers/LevelResult.h"
#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using namespace event;
using OutcomeTest = BattleTest;

/// Walks straight down through the dragon.
const WayPoints kCharge{{480, 300}, {480, 85}, {480, -115}};

TEST_F(OutcomeTest, AFlawlessWinStoresThreeStarsTheCupAndTheGold) {
    addItem(kAside, 100);
    // The second foe is due at two seconds, so the third tap, two seconds after the first, is the
    // one that meets it. The first tap breaks the item.
    start({{.id = 1}, {.id = 2, .time = 2, .isTop = true}});
    for (const engine::Vec2 target : {kAside, kAhead, kAhead}) {
        tap(target);
        stepSeconds(1);
    }
    ASSERT_TRUE(monsters().empty());
    EXPECT_EQ(m_battle->getMonsterFactory()->getWave(), 2);
    // The win is reported with a delay: nothing three seconds after the last tap, exactly one
    // event a second later.
    stepSeconds(2);
    EXPECT_TRUE(heard(kGameFinish).empty());
    stepSeconds(1);

    ASSERT_EQ(heard(kGameFinish).size(), 1u);
    // Level 4-1 is the 37th when the levels are counted through, as a stage has twelve. Three
    // stars therefore bring 3000 + 3 x 37 x 50 = 8550.
    const int prize = 3000 + 3 * 37 * 50;
    for (const auto& [name, value] : {std::pair(key::kFinishStage, 4),
                                      {key::kFinishLevel, 1},
                                      {key::kFinishStarCount, 3},
                                      {key::kFinishGoldCount, prize},
                                      {key::kFinishDiamontCount, 0},
                                      {key::kFinishMonsterCount, 2},
                                      {key::kFinishMonsterMaxCount, 2},
                                      {key::kFinishItemCount, 1},
                                      {key::kFinishItemMaxCount, 1}})
        EXPECT_EQ(lastInt(kGameFinish, name), value) << name;
    EXPECT_EQ(heard(kGameFinish)[0]->getBool(key::kFinishIsWin), true);
    EXPECT_EQ(heard(kGameFinish)[0]->getBool(key::kFinishIsClear), true);

    // An item pays a twentieth of its hit points, here 5. The total of gained gold takes in this
    // loot but not the prize, while the player's gold receives both and loses the price of three
    // bursts.
    const int loot = 2 * kFoeGold + 100 / 20;
    EXPECT_EQ(CDataUser::getGoldCount(), kGold - 3 * kBurstCost + loot + prize);
    EXPECT_EQ(CDataUser::getAllGainGold(), loot);
    EXPECT_EQ(CDataUser::getAllDestoryMonster(), 2);
    EXPECT_EQ(CDataUser::getAllDestoryBuilding(), 1);
    EXPECT_EQ(CDataUser::getLevelStar(4, 1), 3);
    EXPECT_TRUE(CDataUser::getLevelCup(4, 1));
    EXPECT_FALSE(CDataUser::getLevelLock(4, 1));
    EXPECT_EQ(CDataUser::getLastLevel(), 2);
    for (const char* report : {"startLevel] 4_1", "finishLevel] 4_1", "setUserLevel] 3_1"})
        EXPECT_TRUE(m_log.contains(report)) << report;
}

TEST_F(OutcomeTest, AMonsterThatReachesTheDragonCostsStarsAndPaysNothing) {
    row(MagicType::DragonDefence).setEffectValue(0.5f);
    addItem(kAside, 100);
    // The defence halves the damage of 800, so 400 of 1000 is lost. The remaining 600 lies below
    // the 640 needed for two stars. A monster of this kind leaves a pickup when it is shot, but
    // not when it ends at the dragon.
    start({{.id = 28, .path = kCharge, .speed = 200, .damage = 800}});
    ASSERT_TRUE(stepUntil([&] { return !heard(kGameFinish).empty(); }));

    EXPECT_EQ(CDataUser::getHeroHp(), 600);
    EXPECT_EQ(heard(kHeroHurt).size(), 1u);
    EXPECT_EQ(lastInt(kGameFinish, key::kFinishStarCount), 1);
    EXPECT_FALSE(CDataUser::getLevelCup(4, 1));
    EXPECT_EQ(CDataUser::getAllGainGold(), 0);
    EXPECT_TRUE(prizes().empty());
}

TEST_F(OutcomeTest, TheLastLevelIsScoredButOpensNothing) {
    // No battle runs here, so the life from which winGame counts the stars has to be stored first.
    CDataUser::setHeroHp(kLife);
    CLayerGameMain::create(4, 12)->winGame();
    EXPECT_EQ(CDataUser::getLevelStar(4, 12), 3);
    EXPECT_EQ(CDataUser::getGoldCount(), kGold + countWinGold(4, 12, 3));
    EXPECT_TRUE(CDataUser::getLevelLock(4, 12));
    EXPECT_EQ(CDataUser::getLastLevel(), 1);
}

TEST(Scoring, StarsAndGoldAtTheirLimits) {
    // Three stars need full life, two at least 64 percent and one at least 32 percent. The pairs
    // sit on both sides of each limit.
    for (const auto& [hp, stars] :
         {std::pair(1000, 3), {999, 2}, {640, 2}, {639, 1}, {320, 1}, {319, 0}})
        EXPECT_EQ(countStars(static_cast<float>(hp), 1000), stars) << hp;
    // With n as the level counted through, 1 here and 36 below, both amounts equal 75 x (n + 3) +
    // 50 x n x stars: 300 + 50 and 2925 + 5400. The 8550 of level 37 fits as well.
    EXPECT_EQ(countWinGold(1, 1, 1), 350);
    EXPECT_EQ(countWinGold(3, 12, 3), 8325);
}

TEST_F(OutcomeTest, ALossStoresNothingAndTheReviveBlastClearsTheFieldUnpaid) {
    row(MagicType::ReviveBlast).setAttack(10000);
    addItem(kAside, 100);
    // The first foe kills the dragon, the second follows on the same path, and the third is of a
    // kind that leaves a pickup when shot. The last one stays due for 1000 seconds, so that
    // emptying the field is not a win.
    start({{.id = 1, .path = kCharge, .speed = 200, .damage = 5000},
           {.id = 1, .path = kCharge},
           {.id = 28, .path = {{800, 400}}},
           {.id = 3, .time = 1000}});
    ASSERT_TRUE(stepUntil([&] { return !heard(kHeroDisappear).empty(); }));
    stepSeconds(0.7f);
    EXPECT_TRUE(heard(kGameFinish).empty());
    stepSeconds(0.2f);

    EXPECT_EQ(heard(kHeroDisappear).size(), 1u);
    ASSERT_EQ(heard(kGameFinish).size(), 1u);
    EXPECT_EQ(heard(kGameFinish)[0]->getBool(key::kFinishIsWin), false);
    EXPECT_EQ(lastInt(kGameFinish, key::kFinishGoldCount), 0);
    EXPECT_TRUE(CDataUser::getLevelLock(4, 1));
    // The fallen dragon is parked far outside the field, where the monsters still walking cannot
    // meet it and make it disappear a second time.
    EXPECT_EQ(hero().getPosition(), (engine::Vec2{0, 10000}));

    // The dragon is brought back first and the blast follows. The blast must take the monsters
    // without gold or pickups and leave the item standing.
    qel::CEventBus::fireEvent(kGameResetDragon);
    fireMagic(MagicType::ReviveBlast, dragonPlace());
    stepSeconds(0.5f);
    EXPECT_EQ(hero().getHp(), kLife);
    EXPECT_EQ(hero().getPosition(), dragonPlace());
    EXPECT_TRUE(monsters().empty());
    EXPECT_TRUE(prizes().empty());
    EXPECT_EQ(m_battle->getActiveItems().size(), 1u);
    EXPECT_EQ(CDataUser::getGoldCount(), kGold);
}

TEST_F(OutcomeTest, TheDragonCarriesItsFlameUntilItDisappears) {
    start({{.path = kCharge, .speed = 200, .damage = 5000}});
    CBurning* flame = m_stage.add(CBurningFactory::create())->generate();
    std::vector<engine::Vec2> lastSeen;
    first<CHero>().setBurning(flame);
    first<CHero>().listenDisappear(
        [&](CHero* dragon) { lastSeen.push_back(dragon->getPosition()); });
    first<CHero>().setPosition({480, 100});
    // No frame has run since setPosition, so the move itself has to carry the flame along.
    EXPECT_EQ(flame->getPosition(), (hero().getBottom() - engine::Vec2{0, 10}));

    stepSeconds(2);
    // The listener runs once, and before the dragon is parked, so it still reads the place where
    // the dragon was last seen.
    EXPECT_THAT(lastSeen, testing::ElementsAre(engine::Vec2{480, 100}));
    EXPECT_FALSE(flame->getActive());
}

TEST_F(OutcomeTest, TheParkedDragonMeetsNeitherDeadMonstersNorBrokenItems) {
    addItem(kAside, 100);
    // The delay of two seconds leaves time to break the item first. When the dragon is parked
    // there is then both a broken item and a dead monster, and counts of one show that neither
    // touched it again.
    start({{.id = 1, .path = kCharge, .speed = 200, .damage = 5000, .time = 2},
           {.id = 2, .time = 1000}});
    tap(kAside);
    ASSERT_TRUE(stepUntil([&] { return !heard(kGameFinish).empty(); }));

    EXPECT_EQ(CDataUser::getAllDestoryBuilding(), 1);
    EXPECT_EQ(heard(kHeroHurt).size(), 1u);
}

TEST_F(OutcomeTest, TheDragonEndsAtItsPlaceAfterHitsDuringItsRiseAndItsShakes) {
    // The first foe waits below the field, where the dragon meets it while rising. The other two
    // arrive about 0.2 seconds apart, 20 points at 100 a second. The exact comparison at the end
    // leaves no room for a leftover offset.
    start({{.id = 1, .path = {{480, -60}}},
           {.id = 2, .path = {{480, 180}, {480, 0}}, .speed = 100},
           {.id = 3, .path = {{480, 200}, {480, 0}}, .speed = 100}});
    stepSeconds(2);
    EXPECT_EQ(heard(kHeroHurt).size(), 3u);
    EXPECT_EQ(hero().getPosition(), dragonPlace());
}

TEST_F(OutcomeTest, PausingStopsTheMonstersAndTheWinDelay) {
    start({{.path = kCharge, .speed = 100}});
    const engine::Vec2 place = monster().getPosition();
    m_battle->pause();
    stepSeconds(1);
    EXPECT_EQ(monster().getPosition(), place);

    m_battle->resume();
    ASSERT_TRUE(stepUntil([&] { return monsters().empty(); }));
    m_battle->pause();
    // Five seconds are longer than the delay of a win, so an event would show up here if the delay
    // ran on during the pause.
    stepSeconds(5);
    EXPECT_TRUE(heard(kGameFinish).empty());
}

} // namespace
} // namespace test
