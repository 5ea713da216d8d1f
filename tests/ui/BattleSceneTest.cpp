/*
 * Plays battles through taps, the back key and a few direct events, and checks which dialogs hold
 * the battle and what ends the hold. BattleStart tests begin at the hub and start a battle
 * themselves, while BattleScene tests begin inside stage 1, level 2. Holdings, the hero's life and
 * the revive count are global, so a test sets the ones it depends on before it acts. The tests
 * then let frames run and compare the pause state, the question shown and the holdings.
 */
#include "engine/audio/Audio.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "game/battle/monsters/CMonsterFactory.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/battle/CDialogPause.h"
#include "game/ui/dialogs/CDialogPrize.h"
#include "game/ui/dialogs/CDialogResult.h"
#include "libQel/action/CCallDelay.h"
#include "libQel/common/Screen.h"
#include "tests/ui/HubFixtures.h"

namespace test {
namespace {

using namespace playtest;
using testing::ElementsAre;
using Type = ConfirmDialogType;

using BattleStart = AtTheHub;
using BattleScene = InBattle;

constexpr const char* kDefeatStamp = "share_116.png";

bool isBattleRunning() {
    // Needs a battle in place, since it asks the field layer itself.
    return !find<CLayerGameMain>()->isPaused();
}

void lose() {
    find<CLayerGameMain>()->loseGame();
    settle();
}

TEST_F(BattleStart, TheCountdownAndThePauseMenuEachHoldTheBattle) {
    pushBattle(1, 2);
    waitFor<CSceneGame>();
    stepSeconds(3.0f);
    EXPECT_TRUE(findPicture("share_150.png"));
    EXPECT_FALSE(isBattleRunning());

    pressBack();
    // The countdown ends within this second, and from then on only the pause menu holds the
    // battle, until resume.
    stepSeconds(1.0f);
    EXPECT_FALSE(find<CDialogAlert>());
    EXPECT_FALSE(isBattleRunning());
    choose(kResume);
    EXPECT_TRUE(isBattleRunning());
}

TEST_F(BattleStart, TheFirstLevelTeachesThreeThingsOnce) {
    CDataUser::setPlayerGuideLevelone(false);
    startBattle(1, 1);
    auto* guide = waitFor<CDialogGuide>(1.5f);
    const engine::Vec2 pauseButton = placeOf(*findPicture(kPause));
    // Neither tap reaches the pause button while the guide is up: after both, the guide stands at
    // Cup and no pause dialog is open.
    tap(pauseButton);
    tap(pauseButton);
    EXPECT_EQ(guide->getType(), GuideDialogType::Cup);
    EXPECT_FALSE(find<CDialogPause>());
    tap(placeOf(*guide) - engine::Vec2{0, 140});
    EXPECT_EQ(guide->getType(), GuideDialogType::Nuclear);
    EXPECT_FALSE(isBattleRunning());
    tapNode(guide);
    EXPECT_TRUE(isBattleRunning());

    // The guide has been followed to its end, so a fresh start of the same level must not bring it
    // back.
    replaceBattle(1, 1);
    stepSeconds(5.5f);
    EXPECT_FALSE(find<CDialogGuide>());
}

TEST_F(BattleStart, ALevelWithNoContentCanBeLeft) {
    startBattle(4, 1);
    stepSeconds(5.0f);
    choose(kPause);
    choose("ui_605.png");
    choose(kYes);
    EXPECT_FALSE(find<CSceneGame>());
}

TEST_F(BattleScene, TheBackKeyClosesThePrizeThenPausesThenAsksThenLeaves) {
    request(event::kGamePrize);
    // This one press both closes the prize and leaves the pause menu open, which is where restart
    // is chosen next.
    pressBack();
    EXPECT_FALSE(find<CDialogPrize>());
    choose(kRestart);
    EXPECT_EQ(question(), Type::RestartLevel);
    pressBack();
    EXPECT_EQ(question(), std::nullopt);
    choose(kResume);
    EXPECT_TRUE(isBattleRunning());

    pressBack();
    pressBack();
    EXPECT_EQ(question(), Type::LeaveBattle);
    // On this question the back key means yes, while on RestartLevel above it only closed the
    // question.
    pressBack();
    EXPECT_FALSE(find<CSceneGame>());
    EXPECT_EQ(game.host().adsShown, 1);
}

TEST_F(BattleScene, ThePauseMenuSwitchesTheMusicGivesItsGiftAndRestarts) {
    choose(kPause);
    choose(kMusicOn);
    EXPECT_FALSE(CDataUser::getSettingMusic());
    EXPECT_TRUE(findPicture("ui_617.png"));

    choose(kGift);
    choose(kTakeOffer);
    choose(kOk);
    EXPECT_EQ(Holdings::now(), (Holdings{50000, 50, 5}));
    EXPECT_FALSE(isBattleRunning());

    choose(kRestart);
    choose(kYes);
    EXPECT_TRUE(find<CDialogAlert>());
    EXPECT_FALSE(find<CDialogPause>());
    EXPECT_EQ(find<CSceneGame>()->getLevel(), 2);
}

TEST_F(BattleScene, ThreeRevivesGrowDearerAndTheNextBattleStartsAfresh) {
    Holdings{0, 100}.give();
    for (const char* price : {"10", "20", "30"}) {
        lose();
        EXPECT_THAT(textsInView(find<CDialogConfirm>()), ElementsAre(price));
        // Life is emptied so that the check after the revive proves it was filled again.
        CDataUser::setHeroHp(0.0f);
        choose(kDiamondPrice);
        EXPECT_TRUE(isBattleRunning());
        EXPECT_GT(CDataUser::getHeroHp(), 0.0f);
    }
    // Three revives cost 10 + 20 + 30 = 60 of the 100.
    EXPECT_EQ(Holdings::now().diamonds, 40);

    lose();
    EXPECT_EQ(question(), std::nullopt);
    EXPECT_TRUE(findPicture(kDefeatStamp));
    // Once no revive is left, the count is back at 1; a single paid revive would make it 2.
    EXPECT_EQ(Global::sharedCenter()->m_iReviveCount, 1);
}

TEST_F(BattleScene, AWinThatIsStillDueDoesNotFollowALossThatWasAccepted) {
    auto* field = find<CLayerGameMain>();
    field->runAction(qel::CCallDelay::create(2.2f, field, &CLayerGameMain::winGame));
    lose();
    // Both waits outlast the 2.2 seconds, so the win has time to break in before the offer is
    // given up and after it.
    stepSeconds(5.0f);
    pressBack();
    stepSeconds(5.0f);
    EXPECT_TRUE(findPicture(kDefeatStamp));
    EXPECT_EQ(CDataUser::getLevelStar(1, 2), 0);
}

TEST_F(BattleScene, NothingReplacesTheReviveOfferAndTheBackKeyGivesItUp) {
    lose();
    askToConfirm(Type::NoGold);
    EXPECT_EQ(question(), Type::Revive);

    pressBack();
    EXPECT_TRUE(findPicture(kDefeatStamp));
    EXPECT_FALSE(isBattleRunning());
    pressBack();
    EXPECT_FALSE(find<CDialogPause>());
}

TEST_F(BattleScene, AReviveIsOfferedAgainAfterTheShopUntilItCanBePaid) {
    lose();
    choose(kDiamondPrice);
    ASSERT_TRUE(isInShop());
    pressBack();
    EXPECT_EQ(question(), Type::Revive);
    EXPECT_FALSE(isBattleRunning());

    choose(kDiamondPrice);
    ASSERT_TRUE(isInShop());
    Holdings{0, 12}.give();
    // The return pays for the revive without another tap: 12 - 10 leaves 2.
    pressBack();
    EXPECT_EQ(question(), std::nullopt);
    EXPECT_TRUE(isBattleRunning());
    EXPECT_EQ(Holdings::now().diamonds, 2);
    EXPECT_EQ(Global::sharedCenter()->m_iReviveCount, 2);
}

TEST_F(BattleScene, ASpecialMagicIsFiredOnTheWayBackFromTheShopIfItCanBePaid) {
    struct Special {
        std::size_t button;
        Type shortage;
        const char* banner;
    };
    for (const Special& special : {Special{0, Type::NoNirvana, "share_267.png"},
                                   Special{1, Type::NoNuclear, "share_148.png"}}) {
        for (const int diamonds : {9, 10}) {
            SCOPED_TRACE(testing::Message() << special.banner << " with " << diamonds);
            Holdings{}.give();
            // A banner holds the battle, so the one from a paid round must be gone before the next
            // button is tapped.
            stepSeconds(2.0f);
            tapNode(findAll<CNirvanaButton>().at(special.button));
            settle();
            ASSERT_EQ(question(), special.shortage);
            choose(kDiamondPrice);
            ASSERT_TRUE(isInShop());
            Holdings{0, diamonds}.give();
            pressBack();

            // The special costs 10, so 9 brings the player back to a running battle with nothing
            // fired, and 10 fires it at once.
            const bool isPaid = diamonds == 10;
            EXPECT_FALSE(isInShop());
            EXPECT_EQ(findPicture(special.banner) != nullptr, isPaid);
            EXPECT_EQ(isBattleRunning(), !isPaid);
            EXPECT_EQ(Holdings::now().diamonds, isPaid ? 0 : diamonds);
            // What was bought is used up at once, so nothing stays in stock.
            EXPECT_EQ(Holdings::now().bombs + CDataUser::getCurDragonNirvanaCount(), 0);
        }
    }
}

TEST_F(BattleScene, AShotRaisesNoBannerAndOneWithoutGoldOffersTheShop) {
    Holdings{1000}.give();
    chargeForShots(5);
    tap(PointCenter);
    // One tap costs the five set above: 1000 - 5.
    ASSERT_EQ(Holdings::now().gold, 995);
    EXPECT_TRUE(isBattleRunning());

    stepSeconds(2.0f);
    Holdings{}.give();
    tap(PointCenter);
    settle();
    ASSERT_EQ(question(), Type::NoGold);
    choose(kYes);
    ASSERT_TRUE(isInShop());
    pressBack();
    EXPECT_TRUE(isBattleRunning());
}

TEST_F(BattleScene, TheWaveBarFollowsTheMonstersThatAreGone) {
    const CMonsterFactory* monsters = find<CLayerGameMain>()->getMonsterFactory();
    const engine::Node* marker = findPicture("share_152.png");
    EXPECT_EQ(marker->getPosition().x, 10.0f);

    waitUntil(
        "a monster to get through", [&] { return monsters->getDisapearMonsterCount() > 0; }, 90.0f);
    // Pausing keeps the count from moving on while the marker is compared; 3 of 20 gone, say, puts
    // it at 10 + 200 * 3 / 20 = 40.
    choose(kPause);
    EXPECT_NEAR(marker->getPosition().x,
                10.0 + 200.0 * monsters->getDisapearMonsterCount() / monsters->getMaxMonsterCount(),
                0.01);
}

TEST_F(BattleStart, TheCountdownAndTheResultAreHeard) {
    std::vector<std::string> heard;
    engine::Audio& audio = engine::Audio::shared();
    audio.setListener([&](engine::Audio::Kind kind, const std::string& file) {
        if (kind == engine::Audio::Kind::Effect)
            heard.push_back(file);
    });
    startBattle();
    qel::CEventBus::fireEvent(event::kGameFinish);
    stepSeconds(2.0f);
    // Audio is shared and outlives the test, so the listener must go before the local vector it
    // writes to.
    audio.setListener({});

    // A finish that says nothing is a win with one star.
    EXPECT_THAT(heard, ElementsAre(sound::kReadyCount, sound::kReadyCount, sound::kReadyCount,
                                   sound::kReadyGo, sound::kWin, sound::kStarExplosion));
    EXPECT_FALSE(audio.isMusicPlaying());
}

} // namespace
} // namespace test
