/*
 * Holds the shipped level files to the rules that the game's progress depends on, and checks how a
 * level is built from its text. The parameterised tests walk through the levels in playing order
 * at two screen widths, comparing chain, items, scenery and paths with formulas and naming the few
 * levels that differ. The last tests build one small level from text, first intact to see which
 * positions are centred, then with one slip at a time to see it refused and reported.
 */
#include "game/levels/LevelBuilder.h"
#include "libQel/common/CString.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives the form that path keys begin with, such as 3_10, so it can be compared with them
// directly.
std::string nameOf(const CDataLevel& level) {
    return qel::CString::intToKey(level.getStage(), level.getLevel());
}

/// The rules of all levels, on a screen as wide as the parameter.
struct Levels : testing::TestWithParam<float> {
    /// A malformed file shows here, by its name.
    void TearDown() override { EXPECT_THAT(log.errors(), ElementsAre()); }

    // An ASSERT inside the check ends the check for that level alone, and the walk goes on to the
    // next. The ASSERT in here, on a level filed under the wrong numbers, ends the whole walk.
    static void forEachLevel(int stageCount, const std::function<void(const CDataLevel&)>& check) {
        for (int stage = 1; stage <= stageCount; ++stage) {
            for (int number = 1; number <= kLevelsPerStage; ++number) {
                SCOPED_TRACE("level " + qel::CString::intToKey(stage, number));
                const CDataLevel& level = *CDataApp::getDataLevel(stage, number);
                ASSERT_EQ(std::pair(level.getStage(), level.getLevel()), std::pair(stage, number));
                check(level);
            }
        }
    }

    test::FreshPlayer player{{GetParam(), 640}};
    test::LogCapture log;
    float middle = GetParam() / 2;
    // The 960 points that levels are laid out in, centred on the screen: the left edge is 0 at
    // width 960 and 600 - 480 = 120 at width 1200.
    engine::Rect designArea{middle - 480, 0, 960, 640};
};

// At 960 the centring shifts nothing; 1200 shows up a position that was left unshifted.
INSTANTIATE_TEST_SUITE_P(Width, Levels, testing::Values(960.0f, 1200.0f),
                         testing::PrintToStringParamName());

TEST_P(Levels, FormOneChainWithAGatedBossAtTheEndOfEachStage) {
    std::pair expected(1, 1);
    std::set<std::string> logos;
    forEachLevel(kStageCount, [&](const CDataLevel& level) {
        const int stage = level.getStage();
        EXPECT_EQ(std::pair(stage, level.getLevel()), expected);
        // Each level names the one the walk must reach next, so a gap, a loop or a wrong order
        // fails at the following level.
        expected = {level.getNextStage(), level.getNextLevel()};

        const bool isBoss = stage <= kPlayableStageCount && level.getLevel() == kLevelsPerStage;
        EXPECT_EQ(level.getIsBossLevel(), isBoss);
        // The second stage's boss, for example, asks for 60 stars and 16 cups; levels that are not
        // bosses ask for none.
        EXPECT_EQ(level.getUnlockStar(), isBoss ? 30 * stage : 0);
        EXPECT_EQ(level.getUnlockCup(), isBoss ? 8 * stage : 0);
        EXPECT_THAT(level.getLogoFileName(), testing::MatchesRegex("item_" + std::to_string(stage) +
                                                                   "00(0[1-9]|1[0-2]).png"));
        // The insertion fails on a repeated name, so no two levels may share a logo.
        EXPECT_TRUE(logos.insert(level.getLogoFileName()).second);

        const bool isHeaderOnly = level.getItemCount() == 0 &&
                                  level.getDataPropsArrayBack().empty() &&
                                  level.getDataWayPointArray().empty();
        EXPECT_EQ(isHeaderOnly, stage > kPlayableStageCount);
    });
    // The last level of the last stage marks the end of the chain with -1 for both numbers.
    EXPECT_EQ(expected, std::pair(-1, -1));
}

TEST_P(Levels, ItemsGrowTougherLevelByLevel) {
    int itemCount = 0;
    forEachLevel(kPlayableStageCount, [&](const CDataLevel& level) {
        // Counts from 0 at level 1_1, across the stages.
        const int index = levelIndex(level.getStage(), level.getLevel());
        const auto& items = level.getDataItemArrayFront();
        ASSERT_GE(items.size(), 3u);
        itemCount += level.getItemCount();
        // The first item is the one on the level's logo, and it has its own, steeper scale of hit
        // points.
        EXPECT_EQ("item_" + std::to_string(items[0]->getType()) + ".png", level.getLogoFileName());
        EXPECT_EQ(items[0]->getHp(), 2000 + 500 * index);

        // Small items skip a step after level 1_7, and one of level 3_10 is ten times as tough.
        const int smallHp = (index < 7 ? 1000 : 1100) + 100 * index;
        for (std::size_t place = 1; place < items.size(); ++place) {
            const CDataItem& item = *items[place];
            const bool isTough = nameOf(level) == "3_10" && item.getType() == 31010;
            // Small items of stage 2 are numbered 21000 to 21999, while a logo item such as 20003
            // falls outside that range.
            EXPECT_EQ(item.getType() / 1000, level.getStage() * 10 + 1);
            EXPECT_EQ(item.getHp(), isTough ? 44000 : smallHp);
            EXPECT_EQ(item.getGold(), item.getHp() / 20);
        }
    });
    EXPECT_EQ(itemCount, 211);
}

TEST_P(Levels, FourMirroredQuartersComeFirstInTheScenery) {
    // One point to either side of the centre, which is (480, 320) at width 960. The order matters,
    // because the flips below go by the index.
    const Vec2 places[] = {
        {middle + 1, 319}, {middle - 1, 319}, {middle + 1, 321}, {middle - 1, 321}};
    forEachLevel(kPlayableStageCount, [&](const CDataLevel& level) {
        ASSERT_GE(level.getDataPropsArrayBack().size(), 4u);
        for (int index = 0; index < 4; ++index) {
            const CDataProps& quarter = *level.getDataPropsArrayBack()[index];
            EXPECT_EQ(quarter.getType(), level.getStage() * 10000);
            EXPECT_EQ(quarter.getPosition(), places[index]);
            // The right-hand pair is flipped across and the upper pair upside down, so the four
            // flip combinations each occur once.
            EXPECT_EQ(quarter.getFlipX(), index % 2 == 0);
            EXPECT_EQ(quarter.getFlipY(), index >= 2);
            EXPECT_EQ(quarter.getZOrder(), 10);
        }
    });
}

TEST_P(Levels, PathsLeadFromOutsideToTheDragonAndPastIt) {
    int pathCount = 0;
    forEachLevel(kPlayableStageCount, [&](const CDataLevel& level) {
        // Takes a copy of each path, since its ending is cut off below.
        for (auto [key, points] : level.getDataWayPointArray()) {
            SCOPED_TRACE(key);
            ++pathCount;
            // The dragon's place and a point below the screen. Two paths go on to one more point
            // after that.
            WayPoints ending{{middle, 85}, {middle, -115}};
            if (key == "1_12_1" || key == "3_12_4")
                ending.push_back({middle, -85});
            // Guards the iterator arithmetic and the resize below, and asks for at least two
            // points ahead of the ending.
            ASSERT_GE(points.size(), ending.size() + 2);
            EXPECT_EQ(WayPoints(points.end() - std::ssize(ending), points.end()), ending);

            points.resize(points.size() - ending.size());
            // Random sky paths hold placeholder points ahead of the ending. These stay at -12345
            // on both widths, so the centring must leave them alone.
            if (key.ends_with('c'))
                EXPECT_EQ(points, WayPoints(key == "1_10_c" ? 2 : 3, Vec2{-12345, 0}));
            else
                EXPECT_EQ(designArea.contains(points.front()), key == "2_11_4");
        }
    });
    EXPECT_EQ(pathCount, 252);
}

TEST_P(Levels, PathsAreKeyedByTheirLevelAndFiledByTheirKind) {
    forEachLevel(kPlayableStageCount, [](const CDataLevel& level) {
        const std::string name = nameOf(level);
        // Lists of pointers into the level's own map. Comparing them shows that the groups refer
        // to the stored paths and not to copies, so the loop must bind by reference.
        CDataLevel::Paths ground, sky, randomSky;
        for (const auto& [key, points] : level.getDataWayPointArray()) {
            const char suffix = key.back();
            // Level 2_2 carries a random sky path under the key of level 2_1, and the check allows
            // for that one key.
            EXPECT_EQ(key, name == "2_2" && suffix == 'c' ? "2_1_c" : name + '_' + suffix);
            if (name != "1_1") // It files none.
                (suffix == 'c' ? randomSky : suffix >= 'a' ? sky : ground).push_back(&points);
        }
        // This level files its ground paths in the opposite order to their keys.
        if (name == "1_2")
            std::ranges::reverse(ground);
        EXPECT_EQ(level.getGroundWayPointArray(), ground);
        EXPECT_EQ(level.getSkyWayPointArray(), sky);
        EXPECT_EQ(level.getRandomSkyWayPointArray(), randomSky);
        EXPECT_EQ(level.getDataWayPointArray().contains(name + "_b"), name != "3_10");
    });
}

// Shared by the two tests below. The second finds its slips by searching for exact pieces of this
// text, so a change here may need one there: a piece that is not found makes the replace throw.
constexpr std::string_view kSmallLevel = R"({
    "stage": 2, "level": 3, "next": [2, 4], "logo": 20003, "logoPosition": [423, 257],
    "cupPosition": [79, 71], "unlockStar": 0, "unlockCup": 0, "boss": false,
    "items": [{"type": 20003, "hp": 19, "gold": 100, "at": [10, 20]}],
    "frontProps": [{"type": 20010, "at": [30, 40], "rotation": 0}],
    "backProps": [{"type": 20019, "at": [50, 60], "rotation": -62.5, "z": 7}],
    "paths": [{"key": "2_3_1", "group": "ground", "points": [[-70, 80]]}]})";

TEST_P(Levels, ContentIsCentredOnTheScreenButMapPlacesAreNot) {
    CDataLevel level;
    ASSERT_TRUE(buildLevelFromText(level, "small.json", kSmallLevel));
    // At width 1200 this is 120, which puts the item at 130 while the logo stays at 423.
    const float left = designArea.x;
    EXPECT_EQ(level.getLogoPosition(), (Vec2{423, 257}));
    EXPECT_EQ(level.getCupPosition(), (Vec2{79, 71}));
    EXPECT_EQ(level.getDataItemArrayFront().at(0)->getStartPosition(), (Vec2{left + 10, 20}));
    // The gold of 100 in the text is passed over: it comes from the hit points, and 19 / 20 rounds
    // down to 0.
    EXPECT_EQ(level.getDataItemArrayFront().at(0)->getGold(), 0);
    EXPECT_EQ(level.getDataPropsArrayFront().at(0)->getPosition(), (Vec2{left + 30, 40}));
    EXPECT_EQ(level.getDataWayPointArray().at("2_3_1").at(0), (Vec2{left - 70, 80}));

    // The text lists a single back prop, but the builder puts the four quarters ahead of it, which
    // makes it number 4.
    const CDataProps& backProp = *level.getDataPropsArrayBack().at(4);
    EXPECT_EQ(backProp.getPosition(), (Vec2{left + 50, 60}));
    EXPECT_EQ(backProp.getRotation(), -62.5f);
    EXPECT_EQ(backProp.getZOrder(), 7);
}

TEST(LevelFile, AMalformedOneIsReportedByName) {
    // In turn: a missing closing brace, a misspelt key, a place with one coordinate, text for a
    // number, an unknown group, another misspelt key, and a number where a pair belongs.
    const std::pair<std::string, std::string> slips[] = {
        {"]]}]}", "]]}]"},     {"\"hp\"", "\"hit\""}, {"[30, 40]", "[30]"},
        {"-62.5", "\"left\""}, {"ground", "water"},   {"\"points\"", "\"point\""},
        {"[2, 4]", "24"},
    };
    for (const auto& [right, wrong] : slips) {
        std::string text(kSmallLevel);
        text.replace(text.find(right), right.size(), wrong);
        // A new capture for each slip, so that exactly one error is expected every time.
        const test::LogCapture log;
        CDataLevel level;
        EXPECT_FALSE(buildLevelFromText(level, "small.json", text)) << wrong;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("small.json")));
    }
}

} // namespace
