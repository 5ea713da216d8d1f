/*
 * Checks that a player's progress survives a trip through udata.js and the key-value store beside
 * it. The tests set values through the static User functions, write them out, then change, damage
 * or remove the files before player.relaunch() or readJsonFile brings the values back. User is
 * static and shared by a whole test, so the order of setting, writing and reading decides what
 * each check sees. The log is cleared just before the step whose messages count.
 */
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "libQel/json/CJson.h"
#include "tests/support/FreshPlayer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <climits>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Files;
using engine::KeyValueStore;
using testing::ElementsAre;
using testing::HasSubstr;
using User = CDataUser;

struct SaveFile : testing::Test {
    // Goes past User to the file itself, so a check compares what was written and not what is
    // still in memory.
    static Json::Value onDisk() { return qel::CJson::shareCJson()->getJsonFromFile1("udata.js"); }
    void putOnDisk(const Json::Value& save) const {
        player.write("udata.js", save.toStyledString());
    }

    /// Saves some progress that a test can look for afterwards.
    static void saveProgress() {
        User::setDiamontCount(77);
        User::setLevelStar(1, 2, 3, false);
        User::setHeroLevel(DragonId::Red, 6);
        User::setSkillLevel(DragonId::Green, 3);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(User::writeJsonFile());
    }

    test::FreshPlayer player;
    test::LogCapture log;
    std::string path = Files::writablePath("udata.js");
};

TEST_F(SaveFile, EveryKeyComesBackAsItWasAndUnknownOnesAreKept) {
    User::writeJsonFile();
    Json::Value save = onDisk();
    // A whole save has exactly this many keys. The tests on damaged files and on killing the game
    // count on the same number.
    EXPECT_EQ(save.size(), 208u);

    // Each value is changed to a valid other one. No neighbours are alike, so a mix-up shows.
    int count = 0;
    for (const std::string& key : save.getMemberNames()) {
        // Whole numbers get 1 to 3, which stays valid even under the limit of 3 that
        // ACHIEV_TYPE_ONE has; the 4th key, for example, would get 1 + 4 % 3 = 2. Magic choices
        // need real magic numbers instead: the 12th key would get 10100 + 100 * 3 = 10400.
        ++count;
        if (save[key].isBool())
            save[key] = count % 3 == 0;
        else if (save[key].type() == Json::realValue)
            save[key] = static_cast<float>(count) + 0.1f;
        else if (key.find("SELECTED") != std::string::npos || key.ends_with("USING"))
            save[key] = 10100 + 100 * (count % 9);
        else
            save[key] = 1 + count % 3;
    }
    putOnDisk(save);
    User::readJsonFile();

    // The file now lacks every known key, so those can only come from memory at the next write,
    // while the unknown one can only come from the file.
    player.write("udata.js", R"({"FROM_A_LATER_VERSION": [1, "two"]})");
    save["FROM_A_LATER_VERSION"] = onDisk()["FROM_A_LATER_VERSION"];
    ASSERT_TRUE(User::writeJsonFile());
    EXPECT_EQ(onDisk(), save);
}

TEST_F(SaveFile, ValuesAreFiledUnderTheirOwnKeys) {
    User::setLevelStar(2, 11, 2, false);
    User::setLevelCup(3, 1, true, false);
    User::setLevelLock(4, 12, false);
    User::setMagicSelected(3, kMagicSlotOpen);
    User::setPlayerGuideLeveloneB(true);
    User::setAchievTypeSeven(2);
    // Skill levels start at 0 and magic levels at 1, so this 3 is filed as 4 under
    // MAGIC_LEVEL_12100 but as 3 in the store.
    User::setGreenDragonSkillLevel(3);
    User::setCurrentDragon(DragonId::Green);
    // Goes to the dragon that is current, so Green has to be chosen first for the 2 to land under
    // GREENDRAGON_NIRVANA_COUNT.
    User::setCurDragonNirvanaCount(2);
    User::setBlackDragonUnLock(1);
    // Stores the difference: 50 - 20 = 30.
    User::minusAdvanceCount(DragonType::Blue, 50, 20);
    User::writeJsonFile();

    const std::pair<const char*, Json::Value> inFile[] = {
        {"LEVEL_STAR_2_11", 2},   {"LEVEL_CLEAN_3_1", true},       {"LEVEL_LOCK_4_12", false},
        {"MAGIC_SELECTED_3", 0},  {"PLAYERGUIDE_LEVELONEB", true}, {"ACHIEV_TYPE_SEVEN", 2},
        {"MAGIC_LEVEL_12100", 4}, {"CURRENT_DRAGON", 3},           {"HERO_BASE_HP", 1000.0},
    };
    for (const auto& [name, value] : inFile)
        EXPECT_EQ(onDisk()[std::string("DATA_USER_") + name], value) << name;

    const std::pair<const char*, int> inStore[] = {
        {"GREEN_DRAGON_SKILL_LEVEL", 3},    {"GREENDRAGON_NIRVANA_COUNT", 2},
        {"BLACK_DRAGON_UN_LOCK", 1},        {"BLUE_DRAGON_ADVANCED_NUMBER", 30},
        {"BLACK_DRAGON_ADVANCED_LEVEL", 4}, {"IS_FIRST", 0},
    };
    // The fallback of -1 keeps an absent key from passing for the 0 that IS_FIRST expects.
    for (const auto& [name, value] : inStore)
        EXPECT_EQ(KeyValueStore::shared().getInt(std::string("DATA_USER_") + name, -1), value)
            << name;
}

TEST_F(SaveFile, ABadValueIsMendedAndCostsNothingElse) {
    saveProgress();
    const Json::Value good = onDisk();
    // A number out of range may move to the nearest limit, as 500 becomes 20 for a magic level, or
    // fall back to a default, as 1e300 becomes 1000 for the base HP. A value of the wrong type
    // takes a default too.
    const struct {
        std::string name;
        Json::Value bad, mended;
    } cases[] = {
        {"LAST_STAGE", 99, 4},
        {"CURRENT_LEVEL", 0, 1},
        {"CURRENT_DRAGON", 7, 1},
        {"GOLD_COUNT", -5, 0},
        {"GOLD_COUNT", 1e30, INT_MAX},
        {"NUCLEAR_COUNT", "many", 1},
        {"HERO_BASE_HP", 0, 1000.0},
        {"HERO_BASE_HP", 1e300, 1000.0},
        {"MAGIC_LEVEL_10200", 500, 20},
        {"MAGIC_LEVEL_11900", 0, 1},
        {"MAGIC_USING", 10150, 0},
        {"MAGIC_SELECTED_2", 5, -1},
        {"ACHIEV_TYPE_ONE", 9, 3},
        {"LEVEL_STAR_1_1", Json::arrayValue, 0},
        {"LEVEL_LOCK_1_5", Json::nullValue, true},
        {"IS_INIT", "yes", true},
    };
    for (const auto& [name, bad, mended] : cases) {
        SCOPED_TRACE(name);
        const std::string key = "DATA_USER_" + name;
        // Each case starts from the good copy, so damage never adds up.
        Json::Value save = good;
        save[key] = bad;
        putOnDisk(save);
        log.clear();
        player.relaunch();

        // The whole file is compared with only this key replaced, which proves both that the
        // relaunch wrote the mended value back and that the other keys kept theirs.
        save[key] = mended;
        EXPECT_EQ(onDisk(), save);
        EXPECT_TRUE(log.contains(key));
    }
}

TEST_F(SaveFile, AMissingKeyReadsAsZeroWhereZeroIsValid) {
    player.write("udata.js", R"({"DATA_USER_IS_INIT": true})");
    player.relaunch();
    // A missing key is not treated like a bad one: a count of "many" is mended to 1, but an absent
    // count reads as 0. Where 0 is not valid, as for the base HP, the default is used.
    EXPECT_EQ(User::getNuclearCount(), 0);
    EXPECT_FALSE(User::getLevelLock(1, 1));
    EXPECT_EQ(User::getHeroBaseHp(), 1000.0f);
    EXPECT_EQ(User::getCurrentDragon(), DragonId::Red);
}

TEST_F(SaveFile, EachDamagedFileIsKeptAndThePlayerStartsAfresh) {
    int count = 0;
    // Valid JSON counts as damaged as well when its root is not an object, as with the list and
    // the null.
    for (const char* text :
         {"", R"({"DATA_USER_GOLD_COUNT": 5, "DATA_)", "[1, 2]", "null", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        saveProgress();
        player.write("udata.js", text);
        log.clear();
        player.relaunch();

        // The number goes up with each damaged file, so a copy kept earlier is not overwritten.
        const std::string keptAs = path + ".damaged-" + std::to_string(++count);
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_EQ(Files::read(keptAs), text);
        EXPECT_EQ(User::getNuclearCount(), 1);
        // The hero level was saved as 6, so 0 shows that nothing of the old progress came through.
        EXPECT_EQ(User::getHeroLevel(DragonId::Red), 0);
        EXPECT_EQ(onDisk().size(), 208u);
    }
}

TEST_F(SaveFile, AFileDamagedDuringPlayIsKeptAndTheProgressWrittenAnew) {
    saveProgress();
    player.write("udata.js", "{");
    // The progress is still in memory, so the write can set the broken file aside and save
    // everything again.
    EXPECT_TRUE(User::writeJsonFile());
    EXPECT_EQ(Files::read(path + ".damaged-1"), "{");
    EXPECT_EQ(onDisk()["DATA_USER_DIAMONT_COUNT"], 77);
}

TEST_F(SaveFile, SurvivesTheLossOfTheKeyValueStore) {
    for (const bool isDeleted : {true, false}) {
        // With the store lost, Blue's ownership has to follow from what udata.js holds, so the
        // choice is made before the save.
        User::setCurrentDragon(DragonId::Blue);
        saveProgress();
        if (isDeleted)
            std::filesystem::remove(Files::writablePath(KeyValueStore::kFileName));
        else
            player.write(KeyValueStore::kFileName, "damaged");
        player.relaunch();

        EXPECT_EQ(User::getDiamontCount(), 77);
        EXPECT_EQ(User::getHeroLevel(DragonId::Red), 6);
        EXPECT_EQ(User::getSkillLevel(DragonId::Green), 3);
        EXPECT_TRUE(User::isOwned(DragonId::Blue));
        EXPECT_FALSE(User::isOwned(DragonId::Black));
    }
}

TEST_F(SaveFile, NothingIsWrittenBeforeItIsReadOrWhenNothingChanged) {
    saveProgress();
    log.clear();
    // Having nothing to write counts as success, but writing after unload fails, since no data is
    // held then. The 77 still on disk shows that the refused write left the file alone.
    EXPECT_TRUE(User::writeJsonFile());
    User::unload();
    EXPECT_FALSE(User::writeJsonFile());
    EXPECT_FALSE(log.contains("udata.js"));
    EXPECT_EQ(onDisk()["DATA_USER_DIAMONT_COUNT"], 77);
}

TEST_F(SaveFile, ABackgroundWriteHoldsItsOwnMomentAndNeverOvertakesALaterOne) {
    for (int gold = 10; gold <= 200; gold += 10) {
        User::setGoldCount(gold);
        User::writeJsonFileInBackground();
        // The change comes after the background write was asked for, so it must not reach the
        // file. With gold at 10, the read has to wait for that write and bring back 10, not 11.
        User::setGoldCount(gold + 1);
        User::readJsonFile();
        ASSERT_EQ(User::getGoldCount(), gold);

        User::setGoldCount(gold + 2);
        User::writeJsonFileInBackground();
        User::setGoldCount(gold + 3);
        // This direct write must land after the background one still under way: 13 has to win over
        // 12 in the first round.
        ASSERT_TRUE(User::writeJsonFile());
        User::readJsonFile();
        ASSERT_EQ(User::getGoldCount(), gold + 3);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(SaveFile, AFullDiskIsReportedOnceAndALaterWriteCatchesUp) {
    saveProgress();
    const auto before = Files::read(path);
    {
        const test::FullDisk fullDisk;
        User::setHeroLevel(DragonId::Red, 7);
        log.clear();
        EXPECT_FALSE(User::writeJsonFile());
        // The second failure returns false again but adds no error of its own.
        EXPECT_FALSE(User::writeJsonFile());
    }
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("udata.js")));
    EXPECT_EQ(Files::read(path), before);

    // Nothing has changed since the failures, so this works only if a failed write leaves the data
    // marked as unsaved.
    EXPECT_TRUE(User::writeJsonFile());
    player.relaunch();
    EXPECT_EQ(User::getHeroLevel(DragonId::Red), 7);
    EXPECT_EQ(User::getMagicLevel(MagicType::RedShot), 8);
}

TEST_F(SaveFile, IsWhollyOldOrWhollyNewWhenTheGameIsKilledWhileSaving) {
    User::writeJsonFile();
    // At least 40 kills are made, and more until some gold has reached the disk, as otherwise no
    // kill could have hit a game that saves.
    for (int kills = 0; kills < 40 || User::getGoldCount() == 0; ++kills) {
        ASSERT_LT(kills, 2000) << "the game never got to save";
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child never leaves this loop; only SIGKILL ends it, so it runs no test code or
        // destructors of the parent.
        while (game == 0) {
            // Both counts rise by one before each write, so a file mixed from two saves would show
            // them unequal.
            User::plusGoldCount(1);
            User::plusAllGainGold(1);
            User::writeJsonFile();
        }
        usleep(qel::CRandom::get(500u, 20000u));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        ASSERT_EQ(onDisk().size(), 208u);
        // The next child is forked from this process and so counts on from what was read here.
        User::readJsonFile();
        ASSERT_EQ(User::getGoldCount(), User::getAllGainGold());
    }
}

} // namespace
