/*
 * Takes the game delegate through launch, background, foreground and end, and checks the screen
 * size, the clock, the music and the save file after each. The user data are static, so every test
 * starts by unloading them, and `goldAfterRestart` unloads them again to read back what was saved.
 */
#include "app/CGameDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Files.h"
#include "game/data/CDataUser.h"
#include "libQel/common/Screen.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Stage.h"
#include "tests/support/StandInHost.h"

#include <gtest/gtest.h>

namespace {

// Members are destroyed in reverse order, so the sandbox, the log and the host all outlive the
// game.
struct GameDelegate : testing::Test {
    test::Sandbox sandbox;
    test::LogCapture log;
    test::StandInHost host;
    CGameDelegate game;
    engine::Director& director = engine::Director::get();

    GameDelegate() {
        CDataUser::unload();
        director.getView().setFrameSize({1280.0f, 720.0f});
    }
    ~GameDelegate() override { director.endNow(); }

    void launch() {
        ASSERT_TRUE(game.onLaunch());
        test::stepFrames();
    }

    static int goldAfterRestart() {
        CDataUser::unload();
        CDataUser::prepareSave();
        return CDataUser::getGoldCount();
    }
};

TEST_F(GameDelegate, LaunchFitsTheScreenByHeightAndStartsTheAnalytics) {
    launch();
    // The frame's height of 720 becomes 640, so its width becomes 1280 * 640 / 720 = 1137.78.
    EXPECT_NEAR(ScreenSize.width, 1137.78f, 0.01f);
    EXPECT_EQ(ScreenSize.height, 640.0f);
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getRunningScene()->getContentSize(), ScreenSize);
    EXPECT_TRUE(log.contains("[CAnalytics::start] channel=mainsub key=given"));
    EXPECT_FALSE(log.contains(host.getAnalyticsKey()));
}

TEST_F(GameDelegate, TheBackgroundHoldsTheFramesAndTheMusic) {
    launch();
    engine::Audio::shared().playMusic("sound/background.ogg");
    const double before = director.getSeconds();

    game.onBackground();
    test::stepFrames();
    EXPECT_EQ(director.getSeconds(), before);
    EXPECT_TRUE(engine::Audio::shared().isMusicPaused());

    game.onForeground();
    test::stepFrames();
    EXPECT_GT(director.getSeconds(), before);
    EXPECT_FALSE(engine::Audio::shared().isMusicPaused());
}

TEST_F(GameDelegate, ProgressIsSavedInTheBackgroundAndAtTheEnd) {
    CDataUser::prepareSave();
    CDataUser::setGoldCount(111);
    game.onBackground();
    EXPECT_EQ(goldAfterRestart(), 111);

    // `goldAfterRestart` has loaded the data again, so `onEnd` has something to save.
    CDataUser::setGoldCount(222);
    game.onEnd();
    EXPECT_EQ(goldAfterRestart(), 222);
}

TEST_F(GameDelegate, ASaveThatWasNotYetReadIsLeftAlone) {
    const std::string save = R"({"DATA_USER_GOLD_COUNT": 500})";
    sandbox.write("udata.js", save);
    // Nothing has called `prepareSave`, so a save written now would replace the 500 with values
    // that never came from the file.
    game.onBackground();
    game.onEnd();
    EXPECT_EQ(engine::Files::read(engine::Files::writablePath("udata.js")), save);
}

TEST_F(GameDelegate, OnlyExitCodeZeroEndsTheGameAndAtItsNextFrame) {
    launch();
    CSdk::ExitCallBack(1);
    test::stepFrames();
    CSdk::ExitCallBack(0);
    // One check covers both codes: the frame after code 1 did not end the game, and code 0 still
    // waits for a frame.
    EXPECT_FALSE(director.hasEnded());
    test::stepFrames();
    EXPECT_TRUE(director.hasEnded());
}

} // namespace
