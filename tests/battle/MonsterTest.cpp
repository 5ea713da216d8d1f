// Paths, pooling and status effects.

#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using MonsterTest = BattleTest;

/// Slow enough to stay in the line of fire.
const Foe kCreeper{.path = {{480, 400}, {480, 0}}, .hp = 1000, .speed = 10};

TEST_F(MonsterTest, ItsGradeMultipliesItsStats) {
    start({{.speed = 100, .grade = 2}});
    EXPECT_FLOAT_EQ(monster().getMaxHp(), 225);
    EXPECT_FLOAT_EQ(monster().getSpeed(), 118.81f);
    EXPECT_EQ(monster().getGold(), 14);
}

TEST_F(MonsterTest, ItPassesARepeatedPointAndStaysAtTheLast) {
    // The second and third points coincide, so the leg between them has no length and gives no
    // direction to walk in. The whole way is 100 + 71 points, about 1.7 seconds at this speed.
    start({{.path = {{100, 500}, {200, 500}, {200, 500}, {150, 450}}, .speed = 100}});
    EXPECT_NEAR(monster().getPosition().x, 125, 4);
    EXPECT_TRUE(monster().isFlippedX());
    stepSeconds(3);
    EXPECT_EQ(monster().getPosition(), (engine::Vec2{150, 450}));
    // The last leg runs left, from x 200 to 150, so the mirroring from the first leg has to be
    // undone.
    EXPECT_FALSE(monster().isFlippedX());
}

TEST_F(MonsterTest, ARandomPathCrossesFromOneSideToTheOther) {
    // The delay lets the loop below catch the monster as it appears. At 500 points a second it
    // would otherwise be well inside the field when its entry is read.
    start({{.path = {kRandomWayPoint, kRandomWayPoint}, .speed = 500, .time = 1}});
    ASSERT_TRUE(stepUntil([&] { return !monsters().empty(); }));
    const engine::Vec2 entry = monster().getPosition();
    EXPECT_NEAR(std::abs(entry.x - 480), 520, 10);
    EXPECT_GE(entry.y, 195);
    stepSeconds(3);
    // The two sides are x = -40 and x = 1000, so 960 - x turns one into the other. A level
    // crossing of 1040 points takes about 2.1 of the 3 seconds.
    EXPECT_NEAR(monster().getPosition().x, 960 - entry.x, 10);
}

TEST_F(MonsterTest, AReusedMonsterIsFreshAndAsLargeAsItsNewPicture) {
    // Its middle is 28 points from the shot's: within reach at 104 x 88, but not at 64 x 64.
    start({{.id = 1, .hp = 150}, {.id = 18, .path = {{508, 160}}, .hp = 1000, .time = 3}});
    const CMonster* first = &monster();
    row(MagicType::PoisonBall).setEffectValue(100);
    shootAs(MagicType::PoisonBall);
    ASSERT_TRUE(stepUntil([&] { return monsters().empty(); }));
    ASSERT_TRUE(stepUntil([&] { return !monsters().empty(); }));

    // The same address proves that the pool handed the object out again. With a new object the
    // checks below would hold without anything having been reset.
    EXPECT_EQ(&monster(), first);
    EXPECT_EQ(monster().getState(), MonsterState::Untouched);
    EXPECT_FALSE(monster().getIsPoison());
    EXPECT_FALSE(monster().getEffectPoison()->isVisible());
    EXPECT_FALSE(monster().getPowerBar()->getProgressSprite()->isVisible());
    shootAs(MagicType::RedShot);
    EXPECT_LT(monster().getHp(), 1000);
}

TEST_F(MonsterTest, IceSlowsItAndASecondSpearRenewsThat) {
    row(MagicType::IceSpear).setEffectValue(0.5f);
    start({kCreeper});
    shootAs(MagicType::IceSpear);
    EXPECT_FLOAT_EQ(monster().getVelocity().y, -5);
    EXPECT_EQ(monster().getColor(), (engine::Rgb{83, 191, 218}));
    stepSeconds(1);
    shootAs(MagicType::IceSpear);
    // Three seconds have passed since the first spear and two since the second. The slow lasts
    // less than three, as the next step shows, so it can still be on only because the second hit
    // restarted its time.
    stepSeconds(2);
    EXPECT_TRUE(monster().getIsSlow());
    stepSeconds(1);
    EXPECT_FLOAT_EQ(monster().getVelocity().y, -10);
    EXPECT_EQ(monster().getColor(), engine::kWhite);
}

TEST_F(MonsterTest, APoisonBombPoisonsTheBystanderForItsTime) {
    row(MagicType::PoisonBombExplosion).setEffectValue(10);
    row(MagicType::PoisonBombExplosion).setAreaRange(20);
    start({kCreeper, {.id = 2, .path = {{560, 400}}}});
    shootAs(MagicType::PoisonBomb);
    // The bystander stands 80 points to the side of the creeper that is shot at.
    const CMonster& bystander = *monsters().at(1);
    EXPECT_TRUE(bystander.getEffectPoison()->isVisible());
    stepSeconds(4);
    // The loss of 30 equals three seconds at the effect value of 10, so the fourth second must
    // cost nothing more.
    EXPECT_NEAR(bystander.getHp(), 70, 0.5f);
    EXPECT_FALSE(bystander.getEffectPoison()->isVisible());
}

TEST_F(MonsterTest, AShotHaltsTheBullAndThenDoublesItsSpeed) {
    Foe bull = kCreeper;
    bull.id = 18;
    start({bull});
    tap(kAhead);
    // The halt is over within a tenth of a second, so the test has to stop at the very frame of
    // the hit to see it.
    ASSERT_TRUE(stepUntil([&] { return monster().getHp() < 1000; }));
    EXPECT_EQ(monster().getVelocity().y, 0);
    stepSeconds(0.1f);
    EXPECT_FLOAT_EQ(monster().getVelocity().y, -20);
    stepSeconds(3);
    EXPECT_FLOAT_EQ(monster().getVelocity().y, -10);
}

TEST_F(MonsterTest, AFrozenMonsterShowsItsIcePictureAndWalksOnWhenNothingHoldsIt) {
    start({kCreeper});
    CMonster& creeper = first<CMonster>();
    const engine::Vec2 place = creeper.getPosition();
    // Three holds overlap here: a slow of strength 0 for ten seconds, a freeze for one and a stop
    // for ten. Each must end without lifting the others.
    creeper.slow(10, 0);
    creeper.freeze(1);
    creeper.stop(10);
    stepSeconds(0.5f);
    EXPECT_TRUE(shows(creeper, "monster_1_0.png"));
    EXPECT_EQ(creeper.getColor(), engine::kWhite);

    stepSeconds(1);
    EXPECT_FALSE(creeper.getIsFreeze());
    // The freeze ended half a second ago, but the stop still has most of its time to run, so the
    // creeper must not have moved.
    EXPECT_EQ(creeper.getPosition(), place);
    creeper.unstop();
    stepSeconds(1);
    EXPECT_FALSE(shows(creeper, "monster_1_0.png"));
    EXPECT_NEAR(creeper.getPosition().y, place.y - 10, 0.5f) << "a slow of no strength";
}

TEST_F(MonsterTest, WhatRidesOnItFollowsItAndGoesBackToItsPool) {
    Foe carrier = kCreeper;
    carrier.id = 28;
    start({carrier});
    CMonster& small = first<CMonster>();
    // The shadow comes from a pool that the test puts on the stage itself, yet the monster has to
    // give it back when it dies.
    CShadow* shadow = m_stage.add(CShadowFactory::create())->generate();
    const CEffectFollow* halo = small.getEffectSpecial();
    small.setShadow(shadow);
    stepSeconds(1);
    EXPECT_TRUE(halo->isVisible());
    EXPECT_EQ(halo->getScale().x, 0.7f);
    EXPECT_EQ(halo->getPosition(), (small.getPosition() - engine::Vec2{0, 10}));
    EXPECT_EQ(shadow->getPosition(), (small.getBottom() + engine::Vec2{0, 15}));

    small.setHp(0);
    stepFrames();
    // Pooled objects are switched off instead of deleted, which is why both pointers can still be
    // read after the death.
    EXPECT_FALSE(halo->getActive());
    EXPECT_FALSE(shadow->getActive());
}

TEST_F(MonsterTest, AFactoryOutsideTheTreeSendsOnlyTopMonsters) {
    startQuiet();
    CDataMonster& record = *level().getDataMonsterArray().at(0).at(0);
    // This factory is not added to any parent, so fire must refuse with an error and create
    // nothing, while fireTop puts its monster into the factory's separate top container.
    CMonsterFactory* factory = CMonsterFactory::create(m_battle);
    factory->fire(record);
    EXPECT_TRUE(factory->getActiveMonsters().empty());
    EXPECT_THAT(m_log.errors(), testing::ElementsAre("[CMonsterFactory::fire] s_pParent be NULL"));
    m_log.clear();

    factory->fireTop(record);
    EXPECT_EQ(findAll<CMonster>(*factory->getTopContainer()).size(), 1u);
}

} // namespace
} // namespace test
