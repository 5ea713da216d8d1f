// The dragons' skills and the nuclear bomb.

#include "engine/text/BitmapLabel.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "libQel/widget/CSlider.h"
#include "tests/battle/BattleFixture.h"

namespace test {
namespace {

using namespace event;
using SpecialMagicTest = BattleTest;

// One dragon with what its skill has to show and what it has to leave behind on a monster and an
// item.
struct SkillCase {
    DragonId dragon;
    const CDataEffect& picture;
    /// Of the 10000 that the monster starts with, a second after the last of seven blasts.
    float monsterHp;
    // The monster walks at 10, so a lower value means that the skill still slows it.
    float monsterSpeed;
    bool hurtsItems;
};

// GoogleTest finds this operator through the namespace of the struct and uses it to print the
// parameter. Without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const SkillCase& each) {
    return out << "dragon" << static_cast<int>(each.dragon);
}

// BattleTest already brings the test base class, so only the parameter interface is added.
// TestWithParam would bring that base in a second time.
class SkillTest : public BattleTest, public testing::WithParamInterface<SkillCase> {};

TEST_P(SkillTest, SpendsAChargeAndWorksOnTheWholeField) {
    const SkillCase& skill = GetParam();
    CDataUser::setCurrentDragon(skill.dragon);
    CDataUser::setCurDragonNirvanaCount(2);
    CDataMagic& blast = row(skillOf(skill.dragon));
    blast.setShootCount(7);
    blast.setAttack(10);
    blast.setTimeRange(20);
    // For the blue dragon the value is the factor on the speed, 10 x 0.5 = 5. For the others it is
    // set to 100.
    blast.setEffectValue(skill.dragon == DragonId::Blue ? 0.5f : 100);
    addItem(kAside, 1000);
    start({{.path = {{800, 500}, {0, 500}}, .hp = 10000, .speed = 10}});

    tap(skillButtonPlace());
    EXPECT_EQ(CDataUser::getCurDragonNirvanaCount(), 2) << "the button is still filling";
    tapButton(skillButtonPlace());
    EXPECT_EQ(CDataUser::getCurDragonNirvanaCount(), 1);
    // The monster is held from the moment the skill starts, before the first blast has done
    // anything.
    EXPECT_EQ(monster().getVelocity().length(), 0);

    // A burst in between does not rob the skill of its show.
    tap({900, 100});
    stepSeconds(1.1f);
    EXPECT_EQ(countEffects(skill.picture), 1);
    EXPECT_EQ(hero().getRotation(), 0);
    stepSeconds(1.45f);

    EXPECT_EQ(heard(kSkillEffect).size(), 2u);
    // Both sides are truth values, so the line demands mines for the black dragon and their
    // absence for the other three.
    EXPECT_EQ(countEffects(effect::kMine) > 0, skill.dragon == DragonId::Black);
    // Seven blasts of 10 take 70 and leave 9930. Where 9690 is expected, another 240 is gone,
    // which is 2.4 seconds at 100 a second. The margin of 8 allows for the frames at either end.
    EXPECT_NEAR(monster().getHp(), skill.monsterHp, 8);
    EXPECT_FLOAT_EQ(monster().getVelocity().length(), skill.monsterSpeed);
    // Seven hits of 10 bring an item from 1000 to 930 if the skill works on items at all.
    EXPECT_EQ(m_battle->getActiveItems().at(0)->getHp(), skill.hurtsItems ? 930 : 1000);
    EXPECT_EQ(m_battle->getMagicFactory()->getPosition(), engine::Vec2{});
}

INSTANTIATE_TEST_SUITE_P(
    EachDragon, SkillTest,
    testing::Values(SkillCase{DragonId::Red, effect::kRedSkill, 9930, 10, false},
                    SkillCase{DragonId::Blue, effect::kBlueSkill, 9930, 5, true},
                    SkillCase{DragonId::Green, effect::kGreenSkill, 9690, 10, false},
                    SkillCase{DragonId::Black, effect::kBlackSkill, 9690, 7, false}));

TEST_F(SpecialMagicTest, AReusedBlastStartsFromNothingAndHitsOnce) {
    row(MagicType::RedSkill).setAttack(10);
    CDataUser::setCurDragonNirvanaCount(2);
    start({{}});
    for (const float hp : {90.0f, 80.0f}) {
        fireMagic(MagicType::RedSkill);
        stepFrames(3);
        // Three frames after firing the blast must not have hit yet. A reused one that kept its
        // progress from the first round could strike here, and one that hit twice would fail the
        // check half a second later.
        EXPECT_EQ(monster().getHp(), hp + 10);
        stepSeconds(0.5f);
        EXPECT_EQ(monster().getHp(), hp);
    }
}

TEST_F(SpecialMagicTest, WithoutAChargeTheButtonsAskForDiamonds) {
    CDataUser::setNuclearCount(0);
    CDataUser::setCurDragonNirvanaCount(0);
    startQuiet();
    // Each button opens its own dialog, 10 or 13, at the same price of 10 diamonds, and nothing is
    // fired.
    for (const auto& [button, dialog] :
         {std::pair(nuclearButtonPlace(), 10), {skillButtonPlace(), 13}}) {
        tapButton(button);
        EXPECT_EQ(lastInt(kShowDialogConfirm, key::kConfirmType), dialog);
        EXPECT_EQ(lastInt(kShowDialogConfirm, key::kConfirmPayDiamontCount), 10);
    }
    EXPECT_TRUE(heard(kGameBeforeFireMagic).empty());
    EXPECT_TRUE(magic().empty());
}

TEST_F(SpecialMagicTest, TheBombKillsEveryMonsterEvenWhenASkillFollows) {
    row(MagicType::Nuclear).setShootCount(4);
    CDataUser::setNuclearCount(1);
    CDataUser::setCurDragonNirvanaCount(1);
    // A million hit points and a foe in the top container show that the bomb kills regardless of
    // life and of where a monster is kept.
    start({{.id = 1, .hp = 1000000}, {.id = 2, .path = {kAside}, .isTop = true}});
    tapButton(nuclearButtonPlace());
    EXPECT_EQ(CDataUser::getNuclearCount(), 0);
    stepSeconds(1);
    tap(skillButtonPlace());
    stepSeconds(2.2f);
    // The skill was tapped in the middle of the bomb's time. The monsters must still be there at
    // 3.2 seconds and gone at 3.5, so the skill neither cancels the end nor brings it forward.
    EXPECT_EQ(monsters().size(), 2u);
    stepSeconds(0.3f);

    EXPECT_TRUE(monsters().empty());
    EXPECT_TRUE(magic().empty());
    EXPECT_EQ(heard(kGameSceneShake).size(), 4u);
    // Bomb and skill cost no gold, so the two kills are the whole difference.
    EXPECT_EQ(CDataUser::getGoldCount(), kGold + 2 * kFoeGold);
}

TEST_F(SpecialMagicTest, TheBombLiftsAndHoldsTheMonstersForItsWholeTimeAcrossAPause) {
    CDataUser::setNuclearCount(1);
    start({{.path = {kAhead, kAside}, .speed = 10}});
    const engine::Vec2 place = monster().getPosition();
    fireMagic(MagicType::Nuclear);
    // The five paused seconds must not count. If they did, the bomb would have gone off before the
    // 3.3 seconds of running time had passed.
    m_battle->pause();
    stepSeconds(5);
    m_battle->resume();
    stepSeconds(3.3f);
    EXPECT_EQ(monster().getPosition(), place);
    // While the bomb lasts the monsters' layer is raised from 200 to 550, and it has to come down
    // again afterwards.
    EXPECT_EQ(m_battle->getMonsterFactory()->getZOrder(), 550);
    stepSeconds(0.2f);
    EXPECT_TRUE(monsters().empty());
    EXPECT_EQ(m_battle->getMonsterFactory()->getZOrder(), 200);
}

TEST_F(SpecialMagicTest, AButtonShowsTheChargesOfItsMagicAsTheyAreWhenItEnters) {
    CDataUser::setCurDragonNirvanaCount(2);
    CNirvanaButton* button = CNirvanaButton::create(MagicType::Nuclear);
    // The count changes between creating the button and adding it, so a label filled on creation
    // would show the wrong number.
    CDataUser::setNuclearCount(7);
    m_stage.add(button);
    stepSeconds(1.1f);
    EXPECT_EQ(first<engine::BitmapLabel>().getText(), "7");

    button->setMagicType(MagicType::RedSkill);
    EXPECT_EQ(first<engine::BitmapLabel>().getText(), "2");
    EXPECT_TRUE(shows(*first<qel::CSlider>().getProgressSprite(), "magic_4_11900.png"));
}

TEST_F(SpecialMagicTest, FireRainExplodesAtItsTarget) {
    row(MagicType::FireRainExplosion).setAttack(30);
    row(MagicType::FireRainExplosion).setAreaRange(20);
    start({{.id = 1}, {.id = 2, .path = {{900, 400}}}});
    fireMagic(MagicType::FireRain, kAhead);
    stepSeconds(2);
    // The full loss of 30 comes from the explosion, so the falling fire itself takes nothing. The
    // second foe, 420 points away, is untouched.
    EXPECT_EQ(monsters().at(0)->getHp(), 70);
    EXPECT_EQ(monsters().at(1)->getHp(), 100);
}

TEST_F(SpecialMagicTest, LeavingInTheMiddleOfASkillFreesTheBattle) {
    CDataUser::setCurrentDragon(DragonId::Black);
    CDataUser::setCurDragonNirvanaCount(1);
    row(MagicType::BlackSkill).setShootCount(12);
    row(MagicType::Nuclear).setShootCount(12);
    // The second foe is still due when the battle is left, so its record has been handed to the
    // battle but not yet used up.
    start({{.id = 1}, {.id = 2, .time = 100}});
    fireMagic(MagicType::Nuclear);
    fireMagic(MagicType::BlackSkill);
    press(kAhead);
    stepSeconds(1.2f);

    m_stage.scene().removeAllChildren();
    // The scene is gone, so this event must find no listener of the old battle. The five seconds
    // after it give leftover timers the chance to fire.
    fireMagic(MagicType::Nuclear);
    stepSeconds(5);
    EXPECT_TRUE(m_log.contains("~CPhysicsLayer"));
    // A count of one means that the level's own array is the last holder of the record and that
    // the battle has let go of it.
    EXPECT_EQ(level().getDataMonsterArray().at(1).at(0)->getReferenceCount(), 1);
}

} // namespace
} // namespace test
