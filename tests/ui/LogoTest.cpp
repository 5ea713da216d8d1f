/*
 * Times the opening of the game and checks what ends it early or stops it. The tests share a
 * fixture that notes the clock at launch and waits for pictures, so an expected time is counted
 * from the launch and not from the step before. A relaunch needs the noted time to be set again.
 * The failure test has no driver: it pushes the opening scene itself onto a damaged copy of the
 * assets. The parameterised suite runs one path, from loading screen to quitting, over a table of
 * editions.
 */
#include "engine/audio/Audio.h"
#include "engine/scene/ProgressBar.h"
#include "game/ui/logo/CSceneLogo.h"
#include "game/ui/main/CSceneMain.h"
#include "tests/ui/Menus.h"

#include <filesystem>

namespace {

using namespace menus;
using namespace playtest;
using engine::Director;

constexpr const char* kLoadingPicture = "main_9.png";
constexpr const char* kStoryCaption = "storybackground_01.png";

struct Logo : MenuTest {
    // Read while the fixture is built, before a test launches the game. It isn't refreshed by a
    // relaunch, so a test that relaunches must assign it again.
    double launchTime = Director::get().getSeconds();

    /// The seconds from the launch until the picture shows.
    double timeOf(const char* frame) const {
        // Returns at once if the picture is already in view, so calls must follow the order in
        // which the pictures appear. A late call would report the time of the call.
        waitUntil(
            frame, [=] { return shows(frame); }, 30.0f);
        return Director::get().getSeconds() - launchTime;
    }
};

TEST_F(Logo, ANewPlayerSeesTheCrestTheBarAndTheStoryAndOnlyOnceTheStory) {
    game.emplace();
    EXPECT_NEAR(timeOf("logo_1.png"), 0.6, 0.1);
    EXPECT_NEAR(timeOf(kLoadingPicture), 4.2, 0.1);
    test::stepSeconds(1.0f);
    // The loading screen came at 4.2 s and the story follows at 6.2 s, so one second in, the bar
    // is half way through its two seconds.
    EXPECT_NEAR(find<engine::ProgressBar>()->getPercent(), 50.0f, 3.0f);
    EXPECT_NEAR(timeOf(kStoryCaption), 6.2, 0.2);
    EXPECT_NEAR(timeOf(kStart), 20.0, 0.5);

    // The story has been seen by now, so the start page takes its place at 6.2 s, the moment at
    // which the caption appeared on the first run.
    game->relaunch();
    launchTime = Director::get().getSeconds();
    EXPECT_NEAR(timeOf(kStart), 6.2, 0.3);
}

TEST_F(Logo, TheLoadingScreenWaitsForTexturesThatComeLate) {
    // One texture arrives in each frame, so long frames make them slow.
    game.emplace(playtest::Setup{.edition = 1});
    // Eleven steps of 0.1 s bring the clock to 1.1 s, just past the 1.0 s at which this edition
    // shows its loading picture.
    for (int frame = 0; frame < 11; ++frame)
        Director::get().step(0.1f);
    ASSERT_TRUE(shows(kLoadingPicture));
    test::stepSeconds(0.6f);
    // The bar is full at about 1.7 s, yet the caption is due only at 3.2 s: a full bar does not
    // end the screen by itself.
    EXPECT_EQ(find<engine::ProgressBar>()->getPercent(), 100.0f);
    EXPECT_NEAR(timeOf(kStoryCaption), 3.2, 0.15);
}

TEST_F(Logo, ATapEndsTheStoryAndTheBackKeyDoesNot) {
    game.emplace();
    // Called only for its wait; the time doesn't matter here.
    timeOf(kStoryCaption);
    pressBack();
    ASSERT_TRUE(shows(kStoryCaption));
    test::tap(PointCenter);
    test::stepFrames(2);
    EXPECT_TRUE(find<CSceneMain>());
    // Cutting the story short counts as having seen it.
    EXPECT_TRUE(CDataUser::getStoryBackground());
}

TEST_F(Logo, NothingOfTheCrestIsLeftLyingOnAVeryWideScreen) {
    // Half a second is before this edition's loading picture, due at 1.0 s, so any sprite found
    // would belong to the crest.
    game.emplace(playtest::Setup{.frame = {2400, 640}, .edition = 1});
    test::stepSeconds(0.5f);
    EXPECT_THAT(findAll<engine::Sprite>(), testing::IsEmpty());
}

TEST_F(Logo, TheHostsMusicDefaultSetsBothSwitchesAtEachLaunch) {
    open();
    // Changed while the game runs, and followed by a relaunch because the host's default is
    // applied at launch.
    game->host().musicEnabled = false;
    game->relaunch();
    game->skipIntro();
    EXPECT_FALSE(CDataUser::getSettingSound());
    EXPECT_FALSE(CDataUser::getSettingMusic());
    EXPECT_FALSE(engine::Audio::shared().isMusicPlaying());
}

TEST(LogoFailure, APictureThatCannotBeLoadedIsNamedAndEndsTheGameWithAFailure) {
    namespace fs = std::filesystem;
    // Each round gets its own sandbox, log and host, so that the second picture is missed from an
    // otherwise complete copy and its error isn't mixed with the first.
    for (const std::string lost : {"image/monster.png", "image/main.png"}) {
        const test::Sandbox disk;
        const test::LogCapture log;
        const test::StandInHost host;
        fs::copy(DRAGONWARD_ASSET_DIR, disk.directory(), fs::copy_options::recursive);
        fs::remove(fs::path(disk.directory()) / lost);
        // Must come before the scene is pushed, or the pictures would be looked for elsewhere than
        // in the damaged copy.
        disk.useAsPackagedDirectory();

        Director::get().pushScene(CSceneLogo::scene());
        test::stepSeconds(1.0f);
        EXPECT_TRUE(Director::get().hasEnded()) << lost;
        EXPECT_NE(Director::get().getExitStatus(), 0) << lost;
        EXPECT_THAT(log.errors(), testing::Contains(testing::HasSubstr(lost)));
    }
}

// One row of the table below. The seconds run from the launch to the loading picture, and the last
// field tells whether an offer comes between the back key and the quit question.
struct Edition {
    GameEdition code;
    double loadingScreenSeconds;
    const char* title;
    bool hasPartingOffer;
};

// Lets GoogleTest print a readable parameter when a row fails.
std::ostream& operator<<(std::ostream& out, const Edition& edition) {
    return out << "edition" << edition.code;
}

struct Editions : Logo, testing::WithParamInterface<Edition> {};

TEST_P(Editions, HaveTheirOwnOpeningTitleAndWayOut) {
    constexpr const char* kPartingOffer = "ui_706.png";
    constexpr const char* kTurnItDown = "share_303.png";
    const Edition edition = GetParam();
    game.emplace(playtest::Setup{.edition = edition.code});
    EXPECT_NEAR(timeOf(kLoadingPicture), edition.loadingScreenSeconds, 0.1);
    game->skipIntro();
    EXPECT_TRUE(shows(edition.title));

    pressBack();
    // An assertion that stops the test, since the taps that follow depend on which dialog is up.
    ASSERT_EQ(shows(kPartingOffer), edition.hasPartingOffer);
    if (edition.hasPartingOffer)
        tapThrough({kTurnItDown});
    EXPECT_TRUE(shows(kYes));
    EXPECT_FALSE(Director::get().hasEnded());
    // A second back key on the quit question counts as a yes. For edition 2 the whole way is back,
    // offer turned down, question, back, end; edition 0 has no offer to turn down.
    pressBack();
    EXPECT_TRUE(Director::get().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(All, Editions,
                         testing::Values(Edition{0, 4.2, "main_3.png", false},
                                         Edition{1, 1.0, "main_10.png", false},
                                         Edition{2, 1.0, "main_11.png", true},
                                         Edition{3, 1.0, "main_14.png", true}));

} // namespace
