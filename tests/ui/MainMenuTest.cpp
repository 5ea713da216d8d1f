/*
 * Plays the main menu and the settings page through taps, swipes and the back key, then checks the
 * selection, the pictures in view and the saved data. Tests launch the game with open(), which may
 * prepare a save first, and the fixture fails them afterwards if an error was logged. Most steps
 * go through helpers that wait for the animation to finish. Where a test uses a bare tap instead,
 * it means to act while something is still moving or running.
 */
#include "engine/audio/Audio.h"
#include "game/ui/achievements/CSceneAchievement.h"
#include "game/ui/main/CSceneMain.h"
#include "game/ui/map/CLayerMainMap.h"
#include "game/ui/settings/CSceneSetting.h"
#include "game/ui/shop/CSceneShop.h"
#include "game/ui/upgrade/CLayerMainHeroState.h"
#include "libQel/widget/CSwitch.h"
#include "tests/ui/Menus.h"

namespace {

using namespace menus;
using namespace playtest;
using engine::Director;

constexpr const char* kDragonOffer = "ui_645.png";
constexpr const char* kGifts = "ui_628.png";

DragonType selected() {
    return Global::sharedCenter()->m_iSelectedDragonType;
}

// Negative points move the finger left, which brings the next dragon to the front; positive points
// bring back the one before.
void swipe(float points) {
    test::drag({200, 180}, {200 + points, 180});
    settle();
}

using MainMenu = MenuTest;

TEST_F(MainMenu, ArrowsAndSwipesTurnTheCarouselOneDragonAtATime) {
    open();
    EXPECT_EQ(selected(), DragonType::Red);
    // One for each dragon that a new player doesn't own.
    EXPECT_EQ(findPictures("ui_035.png").size(), 3u);

    // No wait between these taps: the second arrow and the start button are hit while the carousel
    // is still turning. Both must be ignored, and the selection changes only when the turn is
    // over.
    test::tap(scaleToScreen({780, 310}));
    test::tap(scaleToScreen({780, 310}));
    tapPicture(kStart);
    EXPECT_EQ(selected(), DragonType::Red);
    test::stepSeconds(1.0f);
    EXPECT_EQ(selected(), DragonType::Blue);
    // The four places of the ring after one turn: Blue in front, Red to the left, ui_300 behind
    // and ui_400 to the right. The swipe to the left below therefore brings Black.
    EXPECT_EQ(findPicture("ui_200.png")->getPosition(), scaleToScreen({480, 310}));
    EXPECT_EQ(findPicture("ui_100.png")->getPosition(), scaleToScreen({330, 319}));
    EXPECT_EQ(findPicture("ui_300.png")->getPosition(), scaleToScreen({480, 322}));
    EXPECT_EQ(findPicture("ui_400.png")->getPosition(), scaleToScreen({630, 321}));

    // A single point of movement is enough to turn here, and none at all is not. A long swipe of
    // 80 still turns by one dragon only.
    swipe(-1);
    EXPECT_EQ(selected(), DragonType::Black);
    swipe(0);
    EXPECT_EQ(selected(), DragonType::Black);
    swipe(80);
    EXPECT_EQ(selected(), DragonType::Blue);
    test::tap(scaleToScreen({180, 310}));
    settle();
    EXPECT_EQ(selected(), DragonType::Red);
}

TEST_F(MainMenu, TheDragonInFrontCanBeSwipedAndStillTakesAnUnsteadyTap) {
    open();
    // On the front dragon a drag can also be a tap. Sixty points turn the carousel and open
    // nothing, while five points leave the selection as it was and open the dragon's page.
    test::drag(PointCenter, PointCenter - engine::Vec2{60, 0});
    settle();
    EXPECT_EQ(selected(), DragonType::Blue);
    test::drag(PointCenter, PointCenter - engine::Vec2{5, 0});
    settle();
    EXPECT_EQ(selected(), DragonType::Blue);
    EXPECT_TRUE(find<CLayerMainHeroState>());
}

TEST_F(MainMenu, SwipesElsewhereLeaveTheCarouselAlone) {
    open();
    for (const char* door : {kSettings, kStart}) {
        tapThrough({door});
        swipe(-80);
        tapThrough({kBack});
        EXPECT_EQ(selected(), DragonType::Red) << door;
    }
    // Shows that the same swipe does turn the carousel on the start page, so the loop above didn't
    // pass merely because the gesture is without effect.
    swipe(-80);
    EXPECT_EQ(selected(), DragonType::Blue);
}

TEST_F(MainMenu, TheBackButtonRetracesTheWayToTheMap) {
    open();
    // Tapping the dragon in front opens its page, just as the start button does.
    tapThrough({"ui_100.png", kToBattle});
    EXPECT_TRUE(find<CLayerMainMap>());
    EXPECT_FALSE(shows(kBag));
    tapThrough({kBack});
    EXPECT_TRUE(find<CLayerMainHeroState>());
    tapThrough({kBack});
    EXPECT_TRUE(shows(kStart) && shows(kBag) && shows(kSettings));
    EXPECT_FALSE(shows(kBack));
}

TEST_F(MainMenu, ADragonThatIsTooDearComesWithAnOfferOfDiamonds) {
    open();
    for (const auto& [dragon, price] :
         {std::pair{DragonType::Green, 90}, std::pair{DragonType::Black, 180}}) {
        turnCarouselTo(dragon);
        // Exactly the price is enough to get to the page without an offer.
        CDataUser::setDiamontCount(price);
        tapThrough({kStart});
        EXPECT_TRUE(find<CLayerMainHeroState>());

        CDataUser::setDiamontCount(price - 1);
        // One diamond short. The page from the step before is still open, hence the back button
        // first.
        tapThrough({kBack, kStart});
        ASSERT_TRUE(shows(kDragonOffer));
        tapThrough({kTakeOffer});
        // The offer adds as many diamonds as the dragon costs, and buys nothing yet: for Green 89
        // + 90 = 179, for Black 179 + 180 = 359.
        EXPECT_EQ(CDataUser::getDiamontCount(), 2 * price - 1);
        EXPECT_TRUE(find<CLayerMainHeroState>());
        tapThrough({kBack});
        EXPECT_FALSE(shows(kDragonOffer));
    }
}

TEST_F(MainMenu, EachPushedSceneIsLeftByKeyOrButtonAndIsAsLivelyTheSecondTime) {
    open();
    for (const char* door : {kShop, kSettings, kAchievements}) {
        // In, out and in again, so that the checks below look at the second visit.
        tapThrough({door, kBack, door});
        ASSERT_TRUE(find<CSceneMenu>()) << door;
        EXPECT_EQ(findPicture(kBack)->getParent()->getScale().x, 1.0f);
        // The picture turns by 45 degrees a second. An animation that didn't start again would
        // give 0 here, and one running twice over would give 90.
        const float angle = findPicture("main_2.png")->getRotation();
        test::stepSeconds(1.0f);
        EXPECT_NEAR(findPicture("main_2.png")->getRotation() - angle, 45.0f, 1.0f);

        pressBack();
        EXPECT_TRUE(find<CSceneMain>());
        // The key that leaves the scene must not also reach the menu below and raise the quit
        // question.
        EXPECT_FALSE(shows(kYes));
    }
}

TEST_F(MainMenu, TheQuitQuestionCanBeAnsweredWhateverWasOpen) {
    // Without diamonds Green can't be paid for, so the start button brings the offer and not the
    // dragon's page.
    open([] { CDataUser::setDiamontCount(0); });
    turnCarouselTo(DragonType::Green);
    for (const char* door : {kBag, kStart}) {
        tapThrough({door});
        ASSERT_TRUE(shows(kGifts) || shows(kDragonOffer));
        // The quit question comes up although another dialog is open, and a no must take it away
        // again.
        pressBack();
        tapThrough({kNo});
        EXPECT_FALSE(shows(kNo)) << door;
    }
    pressBack();
    tapThrough({kYes});
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_TRUE(game->log().contains("[CAnalytics::end]"));
}

TEST_F(MainMenu, AHostWithItsOwnExitWindowAnswersTheBackKey) {
    open();
    // Set after the launch, so the host is asked when the key is pressed.
    game->host().hasExitWindow = true;
    pressBack();
    EXPECT_FALSE(shows(kYes));
}

using Settings = MenuTest;

TEST_F(Settings, TheSwitchesSetSoundAndMusicApart) {
    open();
    tapThrough({kSettings});
    // The first switch is for sound and the second for music; the taps below rely on this order.
    const std::vector<qel::CSwitch*> switches = findAll<qel::CSwitch>();
    ASSERT_EQ(switches.size(), 2u);
    // Both begin switched on. Music goes off while sound stays, then sound goes off, then music
    // returns without it.
    tapNode(switches[1]);
    EXPECT_TRUE(CDataUser::getSettingSound());
    EXPECT_FALSE(engine::Audio::shared().isMusicPlaying());
    tapNode(switches[0]);
    tapNode(switches[1]);
    EXPECT_FALSE(CDataUser::getSettingSound());
    EXPECT_TRUE(engine::Audio::shared().isMusicPlaying());
}

TEST_F(Settings, TheResetWipesTheRecordsOnlyAfterAYes) {
    open([] {
        winLevels(3, 2);
        CDataUser::setAllGainGold(1234);
        CDataUser::setAllDestoryMonster(56);
        CDataUser::setAllDestoryBuilding(78);
    });
    // The question is refused once with No, and once by leaving the page with the back key while
    // it stands open. Neither may wipe anything.
    tapThrough({kSettings, kReset, kNo, kReset});
    pressBack();
    tapThrough({kSettings, kStatisticsTab});
    // The first figure is the sum of stars: 3 levels with 2 stars each make 6.
    EXPECT_THAT(textsInView(findPicture("share_029.png")),
                testing::ElementsAre("6", "1234", "56", "78"));

    // The reset button is on the sound tab, so the statistics have to be left first.
    tapThrough({kSoundTab, kReset, kYes, kStatisticsTab});
    EXPECT_THAT(textsInView(findPicture("share_029.png")),
                testing::ElementsAre("0", "0", "0", "0"));
    // Reads the save back after a new launch, to show that the reset was stored. The intro isn't
    // skipped, since running through it could mark the story as seen again.
    game->relaunch();
    EXPECT_TRUE(CDataUser::getLevelLock(1, 1));
    EXPECT_FALSE(CDataUser::getStoryBackground());
}

TEST_F(Settings, TheBackKeyWaitsWhileTheResetRuns) {
    constexpr const char* kResetting = "share_147.png";
    open([] { winLevels(1, 3); });
    tapThrough({kSettings, kReset});
    // A bare tap, because the wait in tapThrough would outlast the reset and its picture would be
    // gone.
    tapPicture(kYes);
    ASSERT_TRUE(shows(kResetting));
    // The key is swallowed, but its wait lets the reset finish. The second press below then leaves
    // the page as usual.
    pressBack();
    EXPECT_TRUE(find<CSceneSetting>());
    EXPECT_FALSE(shows(kResetting));
    EXPECT_EQ(CDataUser::getAllStar(), 0);
    pressBack();
    EXPECT_TRUE(find<CSceneMain>());
}

} // namespace
