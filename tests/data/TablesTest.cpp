/*
 * Looks up magics, monsters, waves, shop items and achievements by way of CDataApp and the data
 * classes, and checks how table rows turn into values. The first fixture makes the player's folder
 * the packaged directory, and its tests write their small JSON tables there before asking for
 * anything. The second reads the shipped tables and fails if a lookup logs an error.
 */
#include "tests/support/FreshPlayer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// The readers, on small tables written by each test.
struct Tables : testing::Test {
    Tables() {
        player.useAsPackagedDirectory();
        // The second row with id 4 would give 1 HP if the last row won, as it does for magics.
        player.write("json/monster.js", R"([
            {"id": 4, "baseHp": 1200.7, "baseGlold": 9, "factorHp": 2.5, "factorGlold": 0.5,
             "frameInterval": 120, "offsetPointY": -6, "isTop": true},
            {"id": 4, "baseHp": 1}])");
    }

    // Returns a reference to the waves inside the shared level object, so the next call changes
    // what an earlier result shows. The empty magic table is there so that the file exists before
    // CDataApp is first asked.
    const CDataLevel::Waves& readWaves(const std::string& text) const {
        player.write("json/magic.js", "[]");
        player.write("json/level_1_1.js", text);
        return CDataApp::getDataLevel(1, 1)->getMonsterArray();
    }

    test::FreshPlayer player;
    test::LogCapture log;
};

TEST_F(Tables, MagicRowsAreScaledAndTheLastOfTwoHolds) {
    player.write("json/magic.js", R"([
        {"type": 10200, "level": 1, "attack": 9},
        {"type": 10200, "level": 1, "speed": 100, "attack": 2, "shootCount": 3, "fireGoldCost": 7.9},
        {"type": -1, "level": 2, "nextDiamont": 20}])");
    const CDataMagic* shot = CDataApp::getDataMagic(MagicType::BlueShot, 1);
    ASSERT_TRUE(shot);
    // Speed is scaled by 5 and attack by 50, so 100 becomes 500 and 2 becomes 100. The gold cost
    // of 7.9 is cut to 7, not rounded, and copyWithZone gives its copy a cost of its own, 9.
    EXPECT_EQ(shot->getSpeed(), 500.0f);
    EXPECT_EQ(shot->getAttack(), 100.0f);
    EXPECT_EQ(shot->getFireCostGold(), 7);
    EXPECT_EQ(shot->copyWithZone()->getFireCostGold(), 9);
    EXPECT_EQ(CDataApp::getDataMagic(MagicType::SlotPrice, 2)->getNextCostDiamont(), 20);
    EXPECT_FALSE(CDataApp::getDataMagic(MagicType::BlueShot, 2));
}

TEST_F(Tables, OnlyBasicShotsGrowWithTheAdvancedLevel) {
    player.write("json/magic.js", R"([{"type": 10100, "level": 1, "attack": 4.2},
                                      {"type": 11900, "level": 1, "attack": 4.2}])");
    const CDataMagic& shot = *CDataApp::getDataMagic(MagicType::RedShot, 1);
    // The table's 4.2 becomes 210 after scaling. In battle the basic shot gets 1.2 times that,
    // 252, and at advanced level 5 twice that, 420. The bonus is worked out per call, so getAttack
    // stays at 210, and the skill gets none.
    EXPECT_EQ(CDataApp::getBattleAttack(shot), 252.0f);
    CDataUser::setRedDragonAdvancedLevel(5);
    EXPECT_EQ(CDataApp::getBattleAttack(shot), 420.0f);
    EXPECT_EQ(shot.getAttack(), 210.0f);
    EXPECT_EQ(CDataApp::getBattleAttack(*CDataApp::getDataMagic(MagicType::RedSkill, 1)), 210.0f);
}

TEST_F(Tables, ASavedLevelBeyondTheTableGetsItsLastRow) {
    player.write("json/magic.js", R"([{"type": 11500, "level": 1}, {"type": 11500, "level": 2},
                                      {"type": 10500, "level": 1}])");
    EXPECT_EQ(CDataApp::getOwnedMagic(MagicType::Nuclear)->getLevel(), 1);
    // Level 7 has no row here. The lookup must settle for row 2, the last one, instead of
    // returning null.
    CDataUser::setMagicLevel(MagicType::Nuclear, 7);
    ASSERT_TRUE(CDataApp::getOwnedMagic(MagicType::Nuclear));
    EXPECT_EQ(CDataApp::getOwnedMagic(MagicType::Nuclear)->getLevel(), 2);
    EXPECT_FALSE(CDataApp::getOwnedMagic(MagicType::IceBomb));
}

TEST_F(Tables, AMadeMagicWorksOutItsOwnCost) {
    // Everything but the type is the same for each call, so the costs of 1, 3 and 8 differ by type
    // alone.
    const auto costOf = [](MagicType type) {
        return CDataMagic::create(type, 2, 0, 0, 0, 0, 99, 3, 0, 0, 50, 0, 0, 0)->getFireCostGold();
    };
    EXPECT_EQ(costOf(MagicType::RedShot), 1);
    EXPECT_EQ(costOf(MagicType::GreenShot), 3);
    EXPECT_EQ(costOf(MagicType::IceBomb), 8);
}

TEST_F(Tables, TheRestOfTheRegistryStandsWithoutTheMagicFile) {
    // No magic table is written in this test, so the magic is null while the shop, the
    // achievements and the levels still answer.
    EXPECT_FALSE(CDataApp::getDataMagic(MagicType::RedShot, 1));
    EXPECT_EQ(CDataApp::getDataShop(BuyType::Diamonds, 3)->getGiveCount(), 100);
    EXPECT_FALSE(CDataApp::getDataShop(BuyType::Gold, 4));
    EXPECT_EQ(CDataApp::getDataAchiev(AchievType::GoldGained)->getmHortationleve3(), 15);
    EXPECT_FALSE(CDataApp::getDataAchiev(AchievType{10}));
    // Asking twice gives the same object, which readWaves and its callers rely on.
    EXPECT_EQ(CDataApp::getDataLevel(2, 7), CDataApp::getDataLevel(2, 7));
    // The pairs try -1, 0 and the first number past the end, 5 for a stage and 13 for a level.
    // Both ways to get a level must refuse them with null.
    for (const auto& [stage, level] : {std::pair(-1, -1), {0, 1}, {5, 1}, {1, 0}, {1, 13}})
        EXPECT_FALSE(CDataApp::getDataLevel(stage, level) || CDataLevel::create(stage, level));
}

TEST_F(Tables, AMonsterComesFromTheFirstRowWithItsId) {
    const CDataMonster* monster = CDataMonster::getDataMonster(4);
    ASSERT_TRUE(monster);
    // Base HP loses its fraction, so 1200.7 becomes 1200. The frame interval is written in
    // milliseconds and read in seconds, so 120 becomes 0.12.
    EXPECT_EQ(monster->getBaseHp(), 1200.0f);
    EXPECT_EQ(monster->getBaseGold(), 9);
    EXPECT_EQ(monster->getFactorHp(), 2.5f);
    EXPECT_EQ(monster->getFactorGold(), 0.5f);
    EXPECT_EQ(monster->getFrameInterval(), 0.12f);
    EXPECT_EQ(monster->getOffsetPoint(), (engine::Vec2{0, -6}));
    EXPECT_TRUE(monster->getIsTop());
    EXPECT_FALSE(CDataMonster::getDataMonster(5));
}

TEST_F(Tables, AWaveSpacesItsMonstersAndSpreadsThemOverItsPaths) {
    const auto& waves = readWaves(R"([
        {"time": 3.9, "timeInterval": 1.5, "monsterId": 4, "monsterLevel": 7, "monsterGrade": 2,
         "count": 30, "path": ["1_1_1", "1_1_b"]},
        {"monsterId": 4, "count": -1, "path": ["1_1_1"]}])");
    // A count of -1 yields an empty wave that keeps its place in the list; it is not treated as a
    // faulty one.
    ASSERT_THAT(waves, ElementsAre(testing::SizeIs(30), testing::IsEmpty()));
    // The start time is cut to whole seconds and the interval is not: the third monster enters at
    // 3 + 2 * 1.5 = 6.
    EXPECT_EQ(waves[0][2]->getTime(), 6.0f);
    EXPECT_EQ(waves[0][2]->getLevel(), 7);
    EXPECT_EQ(waves[0][2]->getGrade(), 2);

    const CDataLevel* level = CDataApp::getDataLevel(1, 1);
    std::set<const WayPoints*> used;
    for (const CDataMonster* monster : waves[0])
        used.insert(monster->getWayPointArray());
    const auto& paths = level->getDataWayPointArray();
    // Both paths must be in use, and the monsters must point at the level's own entries, since
    // pointers are compared and not the points.
    EXPECT_EQ(used, (std::set{&paths.at("1_1_1"), &paths.at("1_1_b")}));

    EXPECT_EQ(level->getMonsterCount(), 30);
    // Reading the level again replaces the old waves, so the count falls from 30 to 0.
    readWaves("[]");
    EXPECT_EQ(level->getMonsterCount(), 0);
}

TEST_F(Tables, AWaveThatCannotBePlayedIsSkippedAndNamed) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"monsterId": 99, "count": 1, "path": ["1_1_1"]})", "monster 99"},
        {R"({"monsterId": 4, "count": 1, "path": []})", "no path"},
        {R"({"monsterId": 4, "count": 1, "path": "1_1_1"})", "no path"},
        {R"({"monsterId": 4, "count": 1, "path": ["1_1_1", "1_1_c"]})", "1_1_c"},
        {R"({"monsterId": 4, "count": "two", "path": ["1_1_1"]})", "not convertible"},
    };
    // A sound wave follows the faulty one, and only its two monsters may remain, with no empty
    // wave in front. The error gives the file, the wave's number counted from 1, and the reason.
    // One unknown path is enough to drop a wave, even beside a known one.
    for (const auto& [wave, fault] : cases) {
        log.clear();
        EXPECT_THAT(readWaves("[" + wave + R"(, {"monsterId": 4, "count": 2, "path": ["1_1_2"]}])"),
                    ElementsAre(testing::SizeIs(2)));
        EXPECT_THAT(log.errors(), ElementsAre(AllOf(HasSubstr("json/level_1_1.js"),
                                                    HasSubstr("1 is skipped"), HasSubstr(fault))));
    }
}

/// The tables that ship with the game.
struct PackagedTables : testing::Test {
    // Runs after each test of the fixture, so a lookup that succeeds but logs an error still fails
    // the test.
    void TearDown() override { EXPECT_THAT(log.errors(), ElementsAre()); }

    test::FreshPlayer player;
    test::LogCapture log;
};

TEST_F(PackagedTables, HaveARowForEveryMagicLevelThatAPlayerCanReach) {
    const auto expectRows = [](MagicType type, int count) {
        for (int level = 1; level <= count; ++level)
            EXPECT_TRUE(CDataApp::getDataMagic(type, level))
                << static_cast<int>(type) << " " << level;
    };
    for (const MagicType type : kMagicTypes)
        expectRows(type, 1);
    for (const DragonId dragon : kDragons) {
        // Saved hero and skill levels start at 0 and table rows at 1, so the highest level needs
        // the row one above it.
        expectRows(basicShotOf(dragon), kMaxHeroLevel + 1);
        expectRows(skillOf(dragon), kMaxSkillLevel + 1);
    }
    // A new player has no gold.
    EXPECT_EQ(CDataApp::getDataMagic(MagicType::RedShot, 1)->getFireCostGold(), 0);
}

} // namespace
