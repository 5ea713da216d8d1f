// What the upgrade pages promise is what the packaged magic table does in battle.

#include "game/battle/Field.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/upgrade/CLayerMainHeroState_Skill.h"
#include "game/ui/upgrade/CLayerMainHeroState_State.h"
#include "tests/support/FreshPlayer.h"
#include "tools/playtest/driver/Driver.h"

#include <gmock/gmock.h>

namespace {

using StatePage = CLayerMainHeroState_State;
using SkillPage = CLayerMainHeroState_Skill;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Compares the table row for each dragon and level with the figures that the state page computes.
// Rows count from 1 while saved levels count from 0, so the last row is the maximum plus one.
TEST(Promises, EveryShotHasItsPagesDamageAndPace) {
    const test::FreshPlayer player;
    for (const DragonId dragon : kDragons) {
        for (int level = 1; level <= kMaxHeroLevel + 1; ++level) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(dragon) << " at level " << level);
            // The advanced level wraps round as the hero level climbs, which mixes the two without
            // a third loop. It must be saved before the comparison, because neither side is passed
            // it as an argument.
            CDataUser::setAdvancedLevel(dragon, level % (kMaxAdvancedLevel + 1));
            const DragonType type = toDragonType(dragon);
            const CDataMagic* shot = CDataApp::getDataMagic(basicShotOf(dragon), level);
            ASSERT_TRUE(shot);
            EXPECT_FLOAT_EQ(CDataApp::getBattleAttack(*shot),
                            StatePage::countHeroHarm(type, level));

            // With one projectile to a shot, the attack compared above is the whole damage of the
            // shot.
            ASSERT_EQ(shot->getShootCount(), 1);
            // Shots leave on whole frames, so the interval is rounded up to sixtieths of a second.
            // An interval of 0.32 s is 19.2 frames, becomes 20, and gives 3 shots a second.
            const float perSecond = 60 / std::ceil(shot->getFireInterval() * 60);
            const auto promised = static_cast<float>(StatePage::countHeroSpeed(type, level));
            // The page shows a whole number. The real pace may be up to half a shot better, but
            // not worse.
            EXPECT_THAT(perSecond, AllOf(Ge(promised), Le(promised + 0.5f)));
            // A faster shot could jump over a small monster between two steps.
            EXPECT_THAT(shot->getSpeed() / 5, AllOf(Ge(60), Le(120)));
        }
    }
}

TEST(Promises, EverySkillHasItsPagesFigures) {
    const test::FreshPlayer player;
    // Black's effect isn't compared with the page; it only has to be above zero and grow with each
    // level, so the last value is carried along.
    float lastDrain = 0.0f;
    for (int level = 1; level <= kMaxSkillLevel + 1; ++level) {
        SCOPED_TRACE(level);
        const auto row = [level](DragonId dragon) {
            return CDataApp::getDataMagic(skillOf(dragon), level);
        };
        const auto figure = [level](DragonId dragon) {
            return static_cast<float>(SkillPage::countSkillHarm(toDragonType(dragon), level));
        };
        for (const DragonId dragon : kDragons) {
            ASSERT_TRUE(row(dragon));
            // The page's duration takes no level, so a dragon's rows must all agree on it.
            EXPECT_EQ(row(dragon)->getTimeRange(), SkillPage::countSkillTime(toDragonType(dragon)));
            // Only Red's skill does damage of its own, and its figure is the sum over all its
            // shots. The other rows must have no attack, as their figures describe an effect.
            EXPECT_FLOAT_EQ(row(dragon)->getAttack() * row(dragon)->getShootCount(),
                            dragon == DragonId::Red ? figure(dragon) : 0.0f);
        }
        // Blue's effect is stored as a fraction and shown as a percentage: 0.7 in the table is 70
        // on the page. Green's is stored just as it is shown.
        EXPECT_FLOAT_EQ(row(DragonId::Blue)->getEffectValue() * 100, figure(DragonId::Blue));
        EXPECT_EQ(row(DragonId::Green)->getEffectValue(), figure(DragonId::Green));
        EXPECT_GT(row(DragonId::Black)->getEffectValue(), lastDrain);
        lastDrain = row(DragonId::Black)->getEffectValue();
    }
}

/// The last level on the widest screen, at the moment that its boss has come far enough to be seen.
struct PromisesInBattle : testing::Test {
    // The save is prepared before the battle is pushed: enough health to outlive the wait for the
    // boss, and the guides marked as seen. The boss may take up to 90 seconds to appear, and five
    // more bring it into view.
    PromisesInBattle() {
        game.skipIntro();
        CDataUser::setHeroBaseHp(1e6f);
        CDataUser::setPlayerGuideLeveloneB(true);
        CDataUser::setPlayerGuideLeveltwo(true);
        CDataUser::setPlayerGuideLevelthree(true);
        engine::Director::get().pushScene(CSceneGame::scene(3, 12));
        monsters = playtest::waitFor<CLayerGameMain>()->getMonsterFactory();
        playtest::waitUntil(
            "the boss", [this] { return findBoss(); }, 90);
        test::stepSeconds(5);
    }

    // Searches the active monsters afresh on each call, so no pointer to a dead boss is kept. Null
    // means that it hasn't come yet or is gone, and both waits in these tests depend on that.
    const CMonster* findBoss() const {
        constexpr int kPharaoh = 27;
        for (const CMonster* monster : monsters->getActiveMonsters()) {
            if (monster->getId() == kPharaoh)
                return monster;
        }
        return nullptr;
    }

    // Built before the constructor's body runs, which needs a running game.
    playtest::Driver game{{.frame = {1494, 640}}};
    const CMonsterFactory* monsters = nullptr;
};

TEST_F(PromisesInBattle, TheRedSkillDealsItsFigureAtTheTopOfTheField) {
    // The skill needs a charge to be used, and one is enough.
    CDataUser::setCurDragonNirvanaCount(1);
    const float before = findBoss()->getHp();
    test::tap(skillButtonPlace());
    test::stepSeconds(6);
    // Exact, so all of the skill's blasts must have landed within the six seconds and nothing else
    // may have hurt the boss meanwhile.
    EXPECT_EQ(before - findBoss()->getHp(), SkillPage::countSkillHarm(DragonType::Red, 1));
}

// Only a monster that a blast has touched pays, so the blasts must be wide and in time.
TEST_F(PromisesInBattle, TheBombPaysForTheMonstersThatItWasDroppedOn) {
    // The bounty and the number of monsters are read before the bomb falls, as the boss can't be
    // asked afterwards.
    const int bounty = findBoss()->getGold();
    const auto onTheField = std::ssize(monsters->getActiveMonsters());
    test::tap(nuclearButtonPlace());
    playtest::waitUntil(
        "the kill", [this] { return !findBoss(); }, 6);
    // Gives the game two more frames to book the kill. The totals are lower bounds, since others
    // may be killed as well.
    test::stepFrames(2);
    EXPECT_GE(CDataUser::getAllDestoryMonster(), onTheField);
    EXPECT_GE(CDataUser::getAllGainGold(), bounty);
}

} // namespace
