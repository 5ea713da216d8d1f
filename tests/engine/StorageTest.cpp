/*
 * Checks that saved data survives failed writes, restarts and damaged files. The tests write
 * through Files or the shared store, make the disk fail or drop the store's memory, then compare
 * what is read back with the files on disk and the errors logged.
 */
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

struct Storage : testing::Test {
    test::Sandbox sandbox;
    test::LogCapture log;
    KeyValueStore& store = KeyValueStore::shared();
    // Worked out after the sandbox member is built, so that the path lies inside it; keep the
    // sandbox first.
    std::string storePath = Files::writablePath(KeyValueStore::kFileName);
};

TEST_F(Storage, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    const std::string path = Files::writablePath("save");
    // The length is given because the text has a null byte in the middle: 3 + 1 + 4 = 8.
    const std::string old("old\0save", 8);
    ASSERT_TRUE(Files::replace(path, old));
    {
        const test::FullDisk fullDisk;
        EXPECT_FALSE(Files::replace(path, "a longer new save"));
    }
    EXPECT_EQ(Files::read(path), old);
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST_F(Storage, AnEmptyFileIsReadButAMissingOneOrAFolderIsNot) {
    sandbox.write("empty", "");
    EXPECT_EQ(Files::read(Files::writablePath("empty")), "");
    EXPECT_EQ(Files::read(Files::writablePath("missing")), std::nullopt);
    EXPECT_EQ(Files::read(sandbox.directory()), std::nullopt);
}

TEST_F(Storage, ValuesSurviveARestart) {
    store.setInt("LOW", INT_MIN);
    store.setInt("ZERO", 0);
    store.setBool("FLAG", false);
    // Drops the values held in memory, so the reads below have to come from the file.
    store.unload();

    EXPECT_EQ(store.getInt("LOW"), INT_MIN);
    EXPECT_EQ(store.getInt("ZERO", 7), 0);
    EXPECT_FALSE(store.getBool("FLAG", true));
    EXPECT_EQ(store.getInt("UNSET", 7), 7);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(Storage, EachDamagedStoreIsReportedAndKeptUnderItsOwnName) {
    size_t count = 0;
    // In turn: an empty file, no final newline, a line without an equals sign, no value, trailing
    // text after a number, and a number too large for an int.
    for (const char* text : {"", "A=1\nB=2", "A=1\nB\n", "A=1\nB=\n", "A=1x\n", "A=9999999999\n"}) {
        SCOPED_TRACE(text);
        sandbox.write(KeyValueStore::kFileName, text);
        store.unload();

        // This first question after unload makes the store read the file, which is when the damage
        // is noticed.
        EXPECT_FALSE(store.contains("A"));
        EXPECT_EQ(log.errors().size(), ++count);
        EXPECT_EQ(Files::read(storePath + ".damaged-" + std::to_string(count)), text);
    }
}

TEST_F(Storage, AFailedStoreWriteIsReportedOnceAndRetried) {
    store.setInt("LEVEL", 1);
    {
        const test::FullDisk fullDisk;
        store.setInt("LEVEL", 2);
        store.setInt("LEVEL", 3);
        EXPECT_FALSE(store.flush());
    }
    // Two failed writes and a failed flush add up to one report. The newest value stays in memory
    // while the file keeps the last one that was written.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(store.getInt("LEVEL"), 3);
    EXPECT_EQ(Files::read(storePath), "LEVEL=1\n");

    EXPECT_TRUE(store.flush());
    EXPECT_EQ(Files::read(storePath), "LEVEL=3\n");
}

} // namespace
} // namespace engine
