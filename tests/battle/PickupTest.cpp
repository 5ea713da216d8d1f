// Items, drops and pickups.

#include "game/battle/items/CItemFactory.h"
#include "game/battle/items/CProps.h"
#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using namespace event;

// Lays pickups on one spot for the tests below. They are stacked there, and a tap takes a single
// one, so a test taps once for each pickup it wants.
class PickupTest : public BattleTest {
protected:
    static constexpr engine::Vec2 kDropPlace{480, 350};

    /// Kills a monster of each kind, so that their pickups lie on one spot.
    void drop(const std::vector<int>& kinds) {
        // A foe that is due only after 1000 seconds keeps the level from being won while the
        // pickups are collected.
        std::vector<Foe> foes{{.time = 1000}};
        for (int id : kinds)
            foes.push_back({.id = id, .path = {kDropPlace}});
        start(foes);
        // One burst is enough for the whole group, since the foes stand on the same point. The
        // second after it lets the shot arrive and the pickups appear.
        tap(kDropPlace);
        stepSeconds(1);
    }
};

TEST_F(PickupTest, PowerStacksToTwoAndItsRingWarnsBeforeItEnds) {
    drop({28, 31, 34});
    ASSERT_EQ(prizes().size(), 3u);
    EXPECT_EQ(heard(kGameGuide).size(), 2u) << "once for the monsters, once for the pickups";
    EXPECT_EQ(lastInt(kGameGuide, key::kGuideType), 3);

    // The third pickup is taken although the power is already at its limit of two.
    for (const int power : {1, 2, 2}) {
        tap(kDropPlace);
        EXPECT_EQ(Global::sharedCenter()->m_iBulletPower, power);
        stepSeconds(1);
    }
    EXPECT_EQ(heard(kGameBeforeFireMagic).size(), 1u) << "a tap on a pickup does not fire";

    const auto rings = [&] {
        return std::pair(m_fore->getEffectBullet()->isVisible(),
                         m_fore->getEffectBulletEnd()->isVisible());
    };
    // A second has already passed since the third tap, so the rings are read at 11.5, 12.5 and
    // 15.5 seconds. The warning ring replaces the normal one between the first two, and the power
    // is gone by the last.
    stepSeconds(10.5f);
    EXPECT_EQ(rings(), std::pair(true, false));
    stepSeconds(1);
    EXPECT_EQ(rings(), std::pair(false, true));
    stepSeconds(3);
    EXPECT_EQ(rings(), std::pair(false, false));
    EXPECT_EQ(Global::sharedCenter()->m_iBulletPower, 0);
}

TEST_F(PickupTest, NirvanaAddsAChargeUpToThree) {
    CDataUser::setCurDragonNirvanaCount(2);
    // With two charges in hand the first pickup fills the last place. The second is used up as
    // well but adds nothing.
    drop({29, 32});
    EXPECT_EQ(lastInt(kGameGuide, key::kGuideType), 4);
    tap(kDropPlace);
    tap(kDropPlace);
    EXPECT_TRUE(prizes().empty());
    EXPECT_EQ(CDataUser::getCurDragonNirvanaCount(), 3);
}

TEST_F(PickupTest, OneDroppedBeyondTheEdgeLiesOnTheScreen) {
    start({{.time = 1000}, {.id = 29, .path = {{480, 760}}}});
    tap(kAhead);
    stepSeconds(1);
    // The foe died at y 760, above the screen, yet its pickup is taken at y 620, so the drop has
    // been moved inside.
    tap({480, 620});
    EXPECT_EQ(CDataUser::getCurDragonNirvanaCount(), 1);
}

TEST_F(PickupTest, ThePrizeBoxPaysOnceHoweverItIsTapped) {
    drop({30});
    // One finger stays down on the box while another taps it twice. Its release at the end, after
    // the box has paid, must not pay again.
    press(kDropPlace, 1);
    tap(kDropPlace);
    tap(kDropPlace);
    stepSeconds(1);
    release(kDropPlace, 1);
    stepFrames();
    EXPECT_EQ(heard(kGamePrize).size(), 1u);
}

TEST_F(PickupTest, SomeKillsDropAnAdvancePointOfTheirDragon) {
    // Drops are random, so the test compares counts with expected shares: 60 x 0.51 = 30.6 and 60
    // x 0.31 = 18.6. Their standard deviations are about 3.9 and 3.6, so the margin of 11 is
    // roughly three of them.
    constexpr int kEach = 60;
    std::vector<int> kinds;
    for (int id : {10, 7, 4, 5})
        kinds.insert(kinds.end(), kEach, id);
    row(MagicType::GreenShot).setAttack(1000);
    CDataUser::setCurrentDragon(DragonId::Green);
    const auto points = [](DragonId dragon) { return CDataUser::getAdvanceNumber(dragon); };
    const std::array before{points(DragonId::Red), points(DragonId::Blue), points(DragonId::Green)};
    drop(kinds);

    std::map<PrizeType, int> dropped;
    for (const CPrize* prize : prizes())
        ++dropped[prize->getType()];
    // The size has to be checked before the lookups below, because operator[] on a map adds a
    // missing key.
    EXPECT_EQ(dropped.size(), 3u);
    EXPECT_NEAR(dropped[PrizeType::FireCream], kEach * 0.51, 11);
    EXPECT_NEAR(dropped[PrizeType::FogCream], kEach * 0.31, 11);

    // The number of taps is fixed before the first one, as the list of prizes shrinks while they
    // are taken.
    for (std::size_t left = prizes().size(); left > 0; --left)
        tap(kDropPlace);
    EXPECT_EQ(points(DragonId::Red), before[0] + dropped[PrizeType::FireCream]);
    EXPECT_EQ(points(DragonId::Blue), before[1] + dropped[PrizeType::IceCream]);
    EXPECT_EQ(points(DragonId::Green), before[2] + dropped[PrizeType::FogCream]);
}

TEST_F(PickupTest, AnItemBrokenByTwoShotsAtOncePaysOnce) {
    addItem({480, 190}, 100);
    startQuiet();
    // The power is set directly, with a second to run, so that the burst sends its shots at the
    // item together.
    Global::sharedCenter()->m_iBulletPower = 1;
    Global::sharedCenter()->m_fPowerTime = 1;
    tap(kAhead);
    stepSeconds(0.5f);
    // The first number is the price of the burst, the second the item's 100 / 20 = 5. A second +5g
    // would mean that both shots had been paid.
    EXPECT_THAT(numbers(), testing::ElementsAre("-5g", "+5g"));
    EXPECT_TRUE(m_battle->getActiveItems().empty());
    EXPECT_EQ(CDataUser::getAllDestoryBuilding(), 1);
    EXPECT_EQ(CDataUser::getGoldCount(), kGold - kBurstCost + 100 / 20);
}

TEST_F(PickupTest, AnItemThatDriftsIntoTheDragonBreaksWithoutHurtingIt) {
    // The path runs right and then straight down to the dragon, so contact breaks the item and no
    // shot is needed. It still counts as a destroyed building.
    const WayPoints path{{100, 300}, {480, 300}, {480, 85}};
    addItem(PointNull, 100, &path);
    startQuiet();
    ASSERT_TRUE(stepUntil([&] { return m_battle->getActiveItems().empty(); }));
    EXPECT_EQ(hero().getHp(), kLife);
    EXPECT_EQ(CDataUser::getAllDestoryBuilding(), 1);
}

TEST_F(PickupTest, AnItemCanBeMadeToWaitForItsTime) {
    startQuiet();
    // The leading 2 is the delay in seconds: the item is absent at 1.9 and present at 2.1.
    first<CItemFactory>().generate(*CDataItem::create(2, 11002, 100, 0, 0, 0, nullptr, kAside));
    stepSeconds(1.9f);
    EXPECT_TRUE(m_battle->getActiveItems().empty());
    stepSeconds(0.2f);
    EXPECT_EQ(m_battle->getActiveItems().at(0)->getPosition(), kAside);
}

TEST_F(PickupTest, TheGroundLiesBelowAllSceneryAndIsMirroredAboutItsCorner) {
    level().addBackProp(CDataProps::create(10001, kAside, 0, true, false, 5));
    // The ground gets the higher order, 100 against 5, and must still end up below the other prop.
    level().addBackProp(CDataProps::create(20000, kAhead, 0, true, false, 100));
    startQuiet();
    const auto props = findAll<CProps>(*m_battle);
    ASSERT_EQ(props.size(), 2u);
    EXPECT_LT(props[1]->getZOrder(), props[0]->getZOrder());
    EXPECT_EQ(props[0]->getAnchor(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(props[1]->getAnchor(), (engine::Vec2{1, 0}));
}

} // namespace
} // namespace test
