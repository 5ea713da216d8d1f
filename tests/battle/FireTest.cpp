// Touches, bursts and what the shots do.

#include "libQel/common/CPoint.h"
#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using namespace event;

class FireTest : public BattleTest {
protected:
    /// Whether any burst is paid for in the next two seconds.
    static bool keepsFiring() {
        // Only the balance is compared, so gold earned within the two seconds could hide a burst.
        const int gold = CDataUser::getGoldCount();
        stepSeconds(2);
        return CDataUser::getGoldCount() < gold;
    }

    /// To the shop and back.
    static void leaveAndReturn() {
        // The battle's scene stays on the director's stack meanwhile, so it is left and entered
        // again but not destroyed.
        engine::Director::get().pushScene(engine::Scene::create());
        stepFrames(2);
        engine::Director::get().popScene();
        stepFrames(2);
    }
};

TEST_F(FireTest, ABurstIsPaidOnceAndFiredToItsEnd) {
    row(MagicType::RedShot).setShootCount(3);
    row(MagicType::RedShot).setShootInterval(0.1f);
    // At 10 points a second a shot covers about 20 points in two seconds, so all three are still
    // in flight when they are counted.
    row(MagicType::RedShot).setSpeed(10);
    startQuiet();
    tap(kAhead);
    EXPECT_EQ(magic().size(), 1u);
    EXPECT_THAT(numbers(), testing::ElementsAre("-5g"));
    stepSeconds(2);
    EXPECT_EQ(magic().size(), 3u);
    EXPECT_EQ(CDataUser::getGoldCount(), kGold - kBurstCost);
    EXPECT_EQ(lastInt(kGameBeforeFireMagic, key::kFireCostGold), kBurstCost);

    // The third shot leaves after about 0.25 s, and the next burst 0.5 s later.
    press(kAhead);
    // The tap made the first burst and this press the second. The third is due about 0.25 + 0.5 =
    // 0.75 s after the press, so it is missing at 0.65 s and there at 0.85 s.
    stepSeconds(0.65f);
    EXPECT_EQ(heard(kGameBeforeFireMagic).size(), 2u);
    stepSeconds(0.2f);
    EXPECT_EQ(heard(kGameBeforeFireMagic).size(), 3u);
}

TEST_F(FireTest, TheDragonFiresWhileAFingerIsAboveTheLine) {
    startQuiet();
    press(dragonPlace() + engine::Vec2{0, 10});
    EXPECT_FALSE(keepsFiring()) << "on the dragon";
    release(dragonPlace());

    press(kAhead, 0);
    // The line runs just below this point: 85 still aims, while the finger at 84 further down does
    // not fire. The newest finger takes over the aim, so the dragon turns away from `kAhead`.
    press({650, 85}, 1);
    EXPECT_NEAR(hero().getRotation(), -90, 0.1f);
    release(kAhead, 0);
    EXPECT_TRUE(keepsFiring()) << "one finger of two";
    // The finger is known by its number, so it may be let go somewhere other than where it was
    // pressed.
    release(kAhead, 1);
    EXPECT_FALSE(keepsFiring());

    press({100, 84});
    EXPECT_FALSE(keepsFiring()) << "below the line";
    moveTo(kAside);
    EXPECT_TRUE(keepsFiring()) << "dragged above it";
    release(kAside);
    EXPECT_FALSE(keepsFiring());
}

TEST_F(FireTest, ALostFingerDoesNotFireForEver) {
    startQuiet();
    press(kAhead);
    cancel(kAhead);
    // This tap puts one finger down and lifts it again. If the cancelled finger still counted as
    // down, the dragon would go on firing afterwards.
    tap(kAhead);
    EXPECT_FALSE(keepsFiring()) << "cancelled";

    press(kAhead);
    leaveAndReturn();
    tap(kAhead);
    EXPECT_FALSE(keepsFiring()) << "left with the finger down";
    // Entering the scene again must not add the level's single monster a second time.
    EXPECT_EQ(m_battle->getMonsterFactory()->getMaxMonsterCount(), 1) << "the waves load once";
}

TEST_F(FireTest, ShortGoldAsksOnceAndFiresNothing) {
    // One coin less than a burst costs. The finger then stays down for five frames and two more
    // seconds, yet the dialog may be asked for only once.
    CDataUser::setGoldCount(kBurstCost - 1);
    startQuiet();
    press(kAhead);
    stepFrames(5);
    EXPECT_TRUE(magic().empty());
    EXPECT_FALSE(keepsFiring());
    EXPECT_EQ(heard(kShowDialogConfirm).size(), 1u);
    EXPECT_EQ(lastInt(kShowDialogConfirm, key::kConfirmType), 9);
}

TEST_F(FireTest, AFallenDragonBuysNoShotsAndTakesUpTheAimOnceRevived) {
    // The first foe starts on top of the dragon and deals 5000 against a life of 1000, so the
    // dragon falls during `start`. The second is due so late that the battle does not end.
    start({{.id = 1, .path = {dragonPlace()}, .damage = 5000}, {.id = 2, .time = 1000}});
    ASSERT_FALSE(hero().getActive());
    // The finger is not lifted before the revival, so the shot that follows comes from a touch
    // made while the dragon was down.
    press(kAhead);
    EXPECT_FALSE(keepsFiring());

    qel::CEventBus::fireEvent(kGameResetDragon);
    stepFrames();
    ASSERT_EQ(magic().size(), 1u);
    EXPECT_LT(magic()[0]->getPosition().distanceTo(dragonPlace()), 100);
}

TEST_F(FireTest, AnOrderToShootOrToTurnNeedsBothItsPoints) {
    startQuiet();
    auto* order = qel::CEventData::create();
    // Both receivers are called directly, without the event bus. The order holds each point under
    // two spellings so that one object serves both calls.
    const auto obey = [&] {
        first<CMagicFactory>().shoot(*order);
        first<CHero>().onFire(order);
    };
    order->setInt("MAGIC_TYPE", 10600);
    for (const char* name : {"START_POSITION", "startPosition"})
        order->set(name, qel::CPoint::create({300, 500}));
    obey();
    EXPECT_TRUE(magic().empty());
    EXPECT_EQ(hero().getRotation(), 0);

    for (const char* name : {"END_POSITION", "endPosition"})
        order->set(name, qel::CPoint::create(kAside));
    obey();
    // From {300, 500} to {100, 500} is straight to the left, so the whole speed of 400 lies on the
    // x axis and the dragon turns by 90 degrees.
    EXPECT_EQ(magic().at(0)->getLinearVelocity(), (engine::Vec2{-400, 0}));
    EXPECT_NEAR(hero().getRotation(), 90, 0.1f);
}

TEST_F(FireTest, FullPowerFansFiveShotsThatEndOnTheWallsAndAreReused) {
    startQuiet();
    Global::sharedCenter()->m_iBulletPower = 2;
    Global::sharedCenter()->m_fPowerTime = 1;
    tap(kAhead);
    const auto shots = magic();
    ASSERT_EQ(shots.size(), 5u);
    std::vector<float> turns;
    // The first shot may itself be up to 2 degrees off, so the others are measured from it and
    // rounded.
    for (const CMagic* shot : shots)
        turns.push_back(std::round(shot->getRotation() - shots[0]->getRotation()));
    EXPECT_THAT(turns, testing::ElementsAre(0, 7, -7, 14, -14));
    EXPECT_LE(std::abs(shots[0]->getRotation()), 2);

    // In two seconds a shot at 400 points a second can cover 800 points, enough to reach a wall,
    // and the one second of power runs out as well.
    stepSeconds(2);
    EXPECT_TRUE(magic().empty());
    tap(kAhead);
    EXPECT_THAT(magic(), testing::ElementsAre(shots[0])) << "the power has run out";
}

TEST_F(FireTest, AShotThatMeetsTwoMonstersAtOnceHurtsBoth) {
    // Both foes keep the default path and stand on the same spot, so the shot touches them at the
    // same moment.
    start({{.id = 1, .hp = 1000}, {.id = 1}});
    tap(kAhead);
    // The wait ends at the first frame without a shot, while the effects of the hit are still
    // showing.
    ASSERT_TRUE(stepUntil([&] { return magic().empty(); }));
    EXPECT_EQ(countEffects(effect::kFireBall), 2);
    for (const CMonster* each : monsters())
        EXPECT_LT(each->getHp(), 1000);
}

// `hitEffect` is a reference, and the suite keeps its parameters for the whole run, so it has to
// name an effect that lives as long.
struct Shot {
    DragonId dragon;
    const CDataEffect& hitEffect;
    bool pierces;
};

// GoogleTest prints a parameter through this operator when it describes a test. Without it the
// output would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Shot& each) {
    return out << "dragon" << static_cast<int>(each.dragon);
}

class ShotTest : public BattleTest, public testing::WithParamInterface<Shot> {};

TEST_P(ShotTest, HitsWithTheDragonsAdvancedAttack) {
    const DragonId dragon = GetParam().dragon;
    CDataUser::setCurrentDragon(dragon);
    // The second foe stands 100 points behind the first in the line of fire, so only a shot that
    // pierces can reach it.
    start({{.id = 1, .path = {{480, 300}}, .hp = 1000}, {.id = 2, .hp = 1000}});
    tap(kAhead);
    EXPECT_EQ(magic().at(0)->getMagicType(), basicShotOf(dragon));
    // The tint and the flames are checked at the first frame of the hit, because the colour is
    // back to white a second later.
    ASSERT_TRUE(stepUntil([&] { return countEffects(GetParam().hitEffect) > 0; }));
    EXPECT_EQ(monster().getColor(), (engine::Rgb{244, 142, 138}));
    EXPECT_TRUE(monster().getEffectBurning()->isVisible());

    stepSeconds(1);
    // Worked out with the game's own scaling, as the advanced level may differ from dragon to
    // dragon.
    const float hurt = 1000 - scaleByAdvance(kShotAttack, CDataUser::getAdvancedLevel(dragon));
    EXPECT_FLOAT_EQ(monsters().at(0)->getHp(), hurt);
    EXPECT_FLOAT_EQ(monsters().at(0)->getPowerBar()->getValue(), hurt);
    EXPECT_FLOAT_EQ(monsters().at(1)->getHp(), GetParam().pierces ? hurt : 1000);
    EXPECT_EQ(monster().getColor(), engine::kWhite);
}

INSTANTIATE_TEST_SUITE_P(EachDragon, ShotTest,
                         testing::Values(Shot{DragonId::Red, effect::kFireBall, false},
                                         Shot{DragonId::Blue, effect::kFireBall, false},
                                         Shot{DragonId::Green, effect::kFireSpear, true},
                                         Shot{DragonId::Black, effect::kIceBall, false}));

} // namespace
} // namespace test
