// The promises that the packaged waves and monsters keep, whoever edits them.

#include "libQel/common/CString.h"
#include "libQel/json/CJson.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// The boss is also among the walkers, because its waves go through the same path check. Together
// the three rosters name 36 different ids, the number that the first test expects to meet.
struct Roster {
    std::set<int> walkers;
    std::set<int> fliers;
    int boss;
};

/// Who is drawn for the forest, the sea floor and the desert.
const Roster kRosters[] = {
    {{1, 4, 5, 8, 11, 18, 24, 28, 29, 30}, {2, 12}, 24},
    {{3, 7, 14, 15, 22, 23, 25, 31, 32, 33}, {6, 19}, 25},
    {{9, 10, 16, 17, 21, 26, 27, 34, 35, 36}, {13, 20}, 27},
};

struct Waves : testing::Test {
    void TearDown() override { EXPECT_THAT(log.errors(), ElementsAre()); }

    static void forEachLevel(const std::function<void(const CDataLevel&, const Roster&)>& check) {
        for (int stage = 1; stage <= kPlayableStageCount; ++stage) {
            for (int number = 1; number <= kLevelsPerStage; ++number) {
                SCOPED_TRACE("level " + qel::CString::intToKey(stage, number));
                CDataLevel& level = *CDataApp::getDataLevel(stage, number);
                // Called for its effect: it reads the level's waves, which the checks then get
                // through getDataMonsterArray.
                level.getMonsterArray();
                // Stages count from 1 and the rosters from 0, so a further playable stage needs a
                // roster of its own.
                check(level, kRosters[stage - 1]);
            }
        }
    }

    // Joins the waves into a new list, which a caller may filter without touching the level.
    static CDataLevel::Wave monstersOf(const CDataLevel& level) {
        CDataLevel::Wave all;
        for (const CDataLevel::Wave& wave : level.getDataMonsterArray())
            all.insert(all.end(), wave.begin(), wave.end());
        return all;
    }

    test::FreshPlayer player;
    test::LogCapture log;
};

TEST_F(Waves, SendEachStagesMonstersDownEveryPathOfTheirKind) {
    std::set<int> allIds;
    forEachLevel([&](const CDataLevel& level, const Roster& roster) {
        const std::string name = qel::CString::intToKey(level.getStage(), level.getLevel());
        std::set<std::string> usedPaths;
        // Goes back to the rows themselves, because the path keys are needed here and a built
        // monster is only asked for its way points.
        qel::CJson::shareCJson()->forEachRow(
            "json/level_" + name + ".js", [&](const Json::Value& wave, int) {
                const int id = wave["monsterId"].asInt();
                allIds.insert(id);
                EXPECT_GT(wave["count"].asInt(), 0);
                for (const Json::Value& key : wave["path"]) {
                    usedPaths.insert(key.asString());
                    // A path for fliers ends in a letter, as in 1_1_b, and one for walkers in a
                    // digit. Digits come before letters in the character set, so one comparison is
                    // enough.
                    const bool isSky = key.asString().back() >= 'a';
                    EXPECT_THAT(isSky ? roster.fliers : roster.walkers, Contains(id));
                }
            });
        // Every path of the level has to be used by some wave; one left over makes the sizes
        // differ.
        EXPECT_EQ(usedPaths.size(), level.getDataWayPointArray().size());
    });
    EXPECT_EQ(allIds.size(), 36u);
}

TEST_F(Waves, BringInAtMostTwoNewKindsALevelAfterAStagesFirst) {
    constexpr int kFirstCarrier = 28; // Carriers look like kinds that are met anyway.
    std::set<int> met;
    forEachLevel([&](const CDataLevel& level, const Roster&) {
        int newKinds = 0;
        // The insert reports true only for an id not met before. The set lives across all levels,
        // so a kind counts as new once in the whole game, and the test on the left keeps carriers
        // out of it.
        for (const CDataMonster* monster : monstersOf(level))
            newKinds += monster->getId() < kFirstCarrier && met.insert(monster->getId()).second;
        EXPECT_LE(newKinds, level.getLevel() == 1 ? 4 : 2);
    });
}

TEST_F(Waves, LastOneToThreeMinutes) {
    constexpr float kLongestWalkSeconds = 45.0f;
    forEachLevel([](const CDataLevel& level, const Roster&) {
        float lastEntry = 0.0f;
        for (const CDataMonster* monster : monstersOf(level))
            lastEntry = std::max(lastEntry, monster->getTime());
        // The last monster must enter between 60 and 180 - 45 = 135 seconds, which leaves time for
        // its walk before three minutes are up.
        EXPECT_THAT(lastEntry, AllOf(Ge(60.0f), Le(180.0f - kLongestWalkSeconds)));
    });
}

TEST_F(Waves, EndEachStageWithABossThatMustBeStopped) {
    forEachLevel([](const CDataLevel& level, const Roster& roster) {
        CDataLevel::Wave bosses = monstersOf(level);
        std::erase_if(bosses, [&](const auto& monster) { return monster->getId() != roster.boss; });
        // A failed ASSERT leaves only this lambda, so the remaining levels are still checked.
        ASSERT_EQ(bosses.size(), level.getIsBossLevel() ? 1u : 0u);
        // A monster that reaches the dragon is gone, so a weaker boss could simply be waited out.
        for (const CDataMonster* boss : bosses)
            EXPECT_GE(boss->getDamage(), CDataUser::getHeroBaseHp());
    });
}

TEST_F(Waves, PayForTheShotsOfAnyDragonThatAimsFairly) {
    constexpr float kShareOfShotsThatHit = 0.6f;
    forEachLevel([](const CDataLevel& level, const Roster&) {
        for (const DragonId dragon : kDragons) {
            for (int heroLevel = 0; heroLevel <= kMaxHeroLevel; ++heroLevel) {
                // Hero level 0 uses row 1 of the shot's table.
                const CDataMagic& shot =
                    *CDataApp::getDataMagic(basicShotOf(dragon), heroLevel + 1);
                float hits = 0.0f;
                int gold = 0;
                for (const CDataMonster* monster : monstersOf(level)) {
                    // Shots cannot be split, so each monster is rounded up by itself: 250 HP
                    // against an attack of 100 takes 3 hits, not 2.5.
                    hits += std::ceil(monster->getFullHp() / CDataApp::getBattleAttack(shot));
                    gold += monster->getGold();
                }
                // Misses are paid for too: 60 hits at a share of 0.6 mean 100 shots. The
                // comparison is strict, so even a shot that costs nothing needs a level that pays
                // some gold.
                ASSERT_GT(gold, hits / kShareOfShotsThatHit * shot.getFireCostGold())
                    << "dragon " << static_cast<int>(dragon) << " at level " << heroLevel + 1;
            }
        }
    });
}

// The last stage can be looked up but has no waves, and TearDown also demands that this is not
// logged as an error.
TEST_F(Waves, AreNoneInTheLastStage) {
    for (int number = 1; number <= kLevelsPerStage; ++number)
        EXPECT_THAT(CDataApp::getDataLevel(kStageCount, number)->getMonsterArray(), ElementsAre());
}

} // namespace
