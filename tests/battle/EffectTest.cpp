// The pools and the life bar.

#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using EffectTest = BattleTest;

TEST_F(EffectTest, ATypedPoolLooksOnlyAtItsFirstIdleMember) {
    CEffectFactory* pool = m_stage.add(CEffectFactory::create());
    const CEffect* skill = pool->generate({}, effect::kRedSkill);
    const CEffect* blood = pool->generate({}, effect::kBlood);
    stepSeconds(3);
    EXPECT_NE(pool->generate({}, effect::kBlood), blood);
    EXPECT_EQ(pool->generate({}, effect::kRedSkill), skill);

    EXPECT_EQ(pool->generate({}, effect::kBlood), blood);
    stepSeconds(0.2f);
    EXPECT_FALSE(blood->isVisible());
    stepSeconds(0.2f);
    EXPECT_TRUE(blood->isVisible());
    EXPECT_EQ(blood->getOpacity(), 255) << "though it faded out the last time";
}

TEST_F(EffectTest, APlainPoolReusesItsMembersInOrder) {
    CIceFactory* pool = m_stage.add(CIceFactory::create());
    const std::array blocks{pool->generate(), pool->generate()};
    EXPECT_NE(blocks[0], blocks[1]);
    blocks[1]->recycle();
    blocks[0]->recycle();
    EXPECT_EQ((std::array{pool->generate(), pool->generate()}), blocks);
}

TEST_F(EffectTest, ANumberFloatsItsWayEachTimeThatItIsUsed) {
    for (const auto& [type, end] : {std::pair(effect::kMonsterGold, engine::Vec2{0, 80}),
                                    {effect::kMagicGold, {-160, -130}}}) {
        CEffectStringFactory* pool = m_stage.add(CEffectStringFactory::create());
        for (int use = 0; use < 2; ++use) {
            const CEffectString* number = pool->generate(kAhead, type, "+1g");
            stepSeconds(1.1f);
            EXPECT_FALSE(number->getActive());
            EXPECT_LT(number->getChildren().at(0)->getPosition().distanceTo(end), 1) << type.type;
        }
    }
}

TEST_F(EffectTest, APoolOutsideTheTreeHandsOutNothing) {
    EXPECT_EQ(CExplosionFactory::create()->generate({}), nullptr);
    EXPECT_THAT(m_log.errors(),
                testing::ElementsAre("[CExplosionFactory::fire] s_pParent be NULL"));
    m_log.clear();
}

TEST_F(EffectTest, TheLifeBarShrinksToTheLeftAndShowsForAWhileAfterEachChange) {
    CPowerBar* bar = m_stage.add(CPowerBarFactory::create())->generate(500, 0);
    const qel::CSprite& filling = *bar->getProgressSprite();
    bar->setPosition({100, 100});
    const engine::Rect full = bar->getBackgroundSprite()->getBounds();
    EXPECT_FALSE(filling.isVisible());

    bar->minusValue(125);
    EXPECT_FLOAT_EQ(filling.getBounds().x, full.x);
    EXPECT_FLOAT_EQ(filling.getBounds().width, full.width * 0.75f);
    stepSeconds(3.3f);
    EXPECT_LT(filling.getOpacity(), 255);

    bar->minusValue(1000);
    stepSeconds(2.9f);
    EXPECT_EQ(filling.getBounds().width, 0);
    EXPECT_EQ(filling.getOpacity(), 255);
    stepSeconds(0.7f);
    EXPECT_FALSE(filling.isVisible());
}

} // namespace
} // namespace test
