// The pools, the life bar, and what else is only seen or heard.

#include "engine/audio/Audio.h"
#include "game/battle/layers/CCornerFlash.h"
#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using EffectTest = BattleTest;

TEST_F(EffectTest, ATypedPoolLooksOnlyAtItsFirstIdleMember) {
    CEffectFactory* pool = m_stage.add(CEffectFactory::create());
    const CEffect* skill = pool->generate({}, effect::kRedSkill);
    const CEffect* blood = pool->generate({}, effect::kBlood);
    stepSeconds(3);
    // Both members are idle by now, and the first of them is the skill. A request for blood stops
    // there and makes a new member, although an idle blood is next in line. Once the skill is in
    // use again, the old blood is the first idle member and is handed out.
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
    // They are given back in reverse, so the check below can tell the order of the members from
    // the order of recycling.
    blocks[1]->recycle();
    blocks[0]->recycle();
    EXPECT_EQ((std::array{pool->generate(), pool->generate()}), blocks);
}

TEST_F(EffectTest, ANumberFloatsItsWayEachTimeThatItIsUsed) {
    for (const auto& [type, end] : {std::pair(effect::kMonsterGold, engine::Vec2{0, 80}),
                                    {effect::kMagicGold, {-160, -130}}}) {
        CEffectStringFactory* pool = m_stage.add(CEffectStringFactory::create());
        // The second round starts after the first number has gone idle, so a start position that
        // was not reset would show up as a different end.
        for (int use = 0; use < 2; ++use) {
            const CEffectString* number = pool->generate(kAhead, type, "+1g");
            stepSeconds(1.1f);
            EXPECT_FALSE(number->getActive());
            // The child moves inside the number, so `end` is an offset from the number and not a
            // place on the field.
            EXPECT_LT(number->getChildren().at(0)->getPosition().distanceTo(end), 1) << type.type;
        }
    }
}

TEST_F(EffectTest, APoolOutsideTheTreeHandsOutNothing) {
    // The pool is never added to the stage, so it has no parent to put an explosion in.
    EXPECT_EQ(CExplosionFactory::create()->generate({}), nullptr);
    EXPECT_THAT(m_log.errors(),
                testing::ElementsAre("[CExplosionFactory::fire] s_pParent be NULL"));
    // The error was expected, and the fixture's destructor would fail the test for it.
    m_log.clear();
}

TEST_F(EffectTest, TheLifeBarShrinksToTheLeftAndShowsForAWhileAfterEachChange) {
    CPowerBar* bar = m_stage.add(CPowerBarFactory::create())->generate(500, 0);
    const qel::CSprite& filling = *bar->getProgressSprite();
    bar->setPosition({100, 100});
    const engine::Rect full = bar->getBackgroundSprite()->getBounds();
    EXPECT_FALSE(filling.isVisible());

    // 375 of 500 is left, which is 0.75 of the full width, and the left edge stays where it was.
    bar->minusValue(125);
    EXPECT_FLOAT_EQ(filling.getBounds().x, full.x);
    EXPECT_FLOAT_EQ(filling.getBounds().width, full.width * 0.75f);
    stepSeconds(3.3f);
    EXPECT_LT(filling.getOpacity(), 255);

    // Taking 1000 from the remaining 375 stops at an empty bar. The change also comes in the
    // middle of the fade and starts the wait over: the filling is opaque after 2.9 s and hidden
    // after 3.6 s.
    bar->minusValue(1000);
    stepSeconds(2.9f);
    EXPECT_EQ(filling.getBounds().width, 0);
    EXPECT_EQ(filling.getOpacity(), 255);
    stepSeconds(0.7f);
    EXPECT_FALSE(filling.isVisible());
}

TEST_F(EffectTest, TheCornersFlashAnewAtEachSkill) {
    startQuiet();
    const CCornerFlash& corners = *findAll<CCornerFlash>(*m_fore).at(0);
    for (int flash = 0; flash < 2; ++flash) {
        // The second event arrives 1.4 s after the first, while the corners are still showing.
        qel::CEventBus::fireEvent(event::kSkillEffect);
        stepSeconds(1.4f);
        EXPECT_TRUE(corners.isVisible() && corners.getChildren().at(0)->isVisible());
    }
    stepSeconds(1.7f);
    EXPECT_FALSE(corners.isVisible());
}

TEST_F(EffectTest, TheBannerOfAnAdvancePointSlidesInAndOut) {
    startQuiet();
    auto* data = qel::CEventData::create();
    data->setInt(event::key::kCream, 2);
    qel::CEventBus::fireEvent(event::kCreamEffect, data);
    stepSeconds(3);
    auto sprites = findAll<qel::CSprite>(*m_fore);
    // The banner is recognised by its picture. If no sprite shows it, `at(0)` below throws and the
    // test fails.
    std::erase_if(sprites, [](auto* each) { return !shows(*each, "ui_623_blue.png"); });
    EXPECT_EQ(sprites.at(0)->getPosition(), (engine::Vec2{840, 480}));
    stepSeconds(1);
    EXPECT_EQ(sprites.at(0)->getPosition(), (engine::Vec2{1080, 480}));
    EXPECT_FALSE(sprites.at(0)->isVisible());
}

TEST_F(EffectTest, AStagePlaysItsOwnMusic) {
    // `start` always plays stage 4, so this layer is created directly.
    m_stage.add(CLayerGameMain::create(2, 1));
    stepFrames(2);
    EXPECT_EQ(engine::Audio::shared().getMusic(), "sound/background_sea.ogg");
    EXPECT_EQ(engine::Audio::shared().getMusicVolume(), 0.4f);
}

} // namespace
} // namespace test
