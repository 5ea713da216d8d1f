/*
 * Opens the dialogs that appear over a battle and checks how they hold it and let it go. Events
 * open some of them, and present puts the menus' offers over the battle by hand. The tests then
 * tap the pictures on the dialog and read the pause state, the question shown and the player's
 * holdings. Holdings add up within a test, so later expectations include earlier gifts unless give
 * resets them.
 */
#include "game/battle/layers/LevelResult.h"
#include "game/data/Global.h"
#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/common/Stacking.h"
#include "game/ui/dialogs/CDialogDragonBuy.h"
#include "game/ui/dialogs/CDialogFlashSale.h"
#include "game/ui/dialogs/CDialogPrize.h"
#include "game/ui/dialogs/CDialogResult.h"
#include "game/ui/dialogs/CDialogSuperBag.h"
#include "libQel/common/CPoint.h"
#include "libQel/common/Screen.h"
#include "tests/ui/HubFixtures.h"

namespace test {
namespace {

using namespace playtest;
using testing::ElementsAre;
using Type = ConfirmDialogType;

using Dialogs = InBattle;

void finish(const LevelResult& result) {
    qel::CEventBus::fireEvent(event::kGameFinish, result.toPayload());
    // Long enough for the result's numbers to finish counting, as callers read them right away.
    stepSeconds(3.2f);
}

void showGuide(GuideDialogType type, engine::Vec2 target) {
    qel::CEventData* payload = makePayload({{event::key::kGuideType, type}});
    payload->set(event::key::kTargetPoint, qel::CPoint::create(target));
    qel::CEventBus::fireEvent(event::kGameGuide, payload);
    settle();
}

// Works for offer types with a static create and a show. It settles before returning, so the
// buttons can be tapped at once.
template <class Offer>
Offer* present(CSceneBase* hub) {
    Offer* offer = Offer::create();
    hub->addChild(offer, depth::kDialog);
    offer->show();
    settle();
    return offer;
}

TEST_F(Dialogs, TheConfirmDialogHoldsOnePauseHoweverItsLayoutChanges) {
    CDialogConfirm* confirm = battle->getDialogConfirm();
    confirm->hide();
    // The dialog stays open from one type to the next, and NoGold comes twice, so a pause taken
    // each time would outlast the single close below.
    for (const auto& [type, pauses] : {std::pair(Type::NoGold, true),
                                       {Type::NoGold, true},
                                       {Type::NoNuclear, true},
                                       {Type::RestartLevel, false},
                                       {Type::NoNirvana, true}}) {
        askToConfirm(type);
        settle();
        EXPECT_EQ(question(), type);
        EXPECT_EQ(battle->isBattlePaused(), pauses);
    }
    choose(kCross);
    EXPECT_FALSE(battle->isBattlePaused());

    // Hiding a dialog that is already closed must not give back a pause it no longer holds.
    confirm->hide();
    askToConfirm(Type::GiftGranted);
    EXPECT_TRUE(battle->isBattlePaused());
}

TEST_F(Dialogs, ATouchBesideAQuestionNeitherClosesItNorReachesTheBattle) {
    Holdings{1000}.give();
    chargeForShots(5);
    askToConfirm(Type::RestartLevel);
    settle();
    press({100, 300});
    settle();
    release({100, 300});
    EXPECT_EQ(question(), Type::RestartLevel);
    EXPECT_EQ(Holdings::now().gold, 1000);
}

TEST_F(Dialogs, AGiftLeavesItsNoticeOpenUntilItIsAcknowledged) {
    // Both gifts go to the same player, so the second row holds the sum: bombs 5 + 5 = 10, with
    // gold and diamonds unchanged.
    for (const auto& [offer, holdings] : {std::pair(Type::BigGiftOffer, Holdings{50000, 50, 5}),
                                          {Type::NuclearPackOffer, {50000, 50, 10}}}) {
        askToConfirm(offer);
        settle();
        choose(kTakeOffer);
        EXPECT_EQ(Holdings::now(), holdings);
        EXPECT_EQ(question(), Type::GiftGranted);
        EXPECT_TRUE(battle->isBattlePaused());
        choose(kOk);
        EXPECT_EQ(question(), std::nullopt);
        EXPECT_FALSE(battle->isBattlePaused());
    }
}

TEST_F(Dialogs, ALockedLevelListsOnlyWhatItAsksFor) {
    // A star need of 0 is left out, so the cup's 2 is the only text.
    request(event::kUnlockLevel, {{event::key::kUnlockStar, 0}, {event::key::kUnlockCup, 2}});
    EXPECT_THAT(textsInView(find<CDialogConfirm>()), ElementsAre("2"));
    EXPECT_TRUE(findPicture("share_127.png"));
    EXPECT_FALSE(findPicture("share_117.png"));
}

TEST_F(Dialogs, ThePrizeBoxGivesItsPauseBackWhetherClaimedOrNot) {
    request(event::kGamePrize);
    // The second request must not take a second pause, or the single close below would leave the
    // battle held.
    request(event::kGamePrize);
    EXPECT_TRUE(battle->isBattlePaused());
    choose(kCloseOffer);
    EXPECT_FALSE(battle->isBattlePaused());
    EXPECT_EQ(Holdings::now(), Holdings{});

    request(event::kGamePrize);
    choose(kTakeOffer);
    EXPECT_EQ(Holdings::now(), (Holdings{10000, 0, 4}));
    EXPECT_FALSE(find<CDialogPrize>());
    // The hold passes from the prize box to the notice of the gift and ends with its OK.
    EXPECT_TRUE(battle->isBattlePaused());
    choose(kOk);
    EXPECT_FALSE(battle->isBattlePaused());
}

TEST_F(Dialogs, EachOfferOfTheMenusGrantsWhatItShows) {
    auto* bag = present<CDialogSuperBag>(battle);
    // The list is made before the first tap, so a claim must not destroy the buttons still to be
    // tapped.
    for (const engine::Node* claim : findPictures("share_271.png", bag))
        tapNode(claim);
    EXPECT_EQ(Holdings::now(), (Holdings{50000, 230, 5}));
    EXPECT_EQ(CDataUser::getAdvanceNumber(DragonId::Red), 15);
    choose(kCloseOffer);

    Holdings{}.give();
    // Set before the dialog is made, because its picture depends on the selected dragon.
    Global::sharedCenter()->m_iSelectedDragonType = DragonType::Green;
    present<CDialogDragonBuy>(battle);
    EXPECT_TRUE(findPicture("ui_646.png"));
    choose(kTakeOffer);
    EXPECT_EQ(Holdings::now(), (Holdings{0, 90}));
    choose(kCloseOffer);

    present<CDialogFlashSale>(battle);
    choose(kTakeOffer);
    // The 90 diamonds from the dragon offer are still there, so this sale adds 120.
    EXPECT_EQ(Holdings::now(), (Holdings{20000, 210}));
    EXPECT_EQ(question(), Type::GiftGranted);
}

TEST_F(Dialogs, AHintForAMonsterBeyondTheEdgeStaysWithinReach) {
    for (const engine::Vec2 target : {engine::Vec2{-300, 300}, {5000, 900}, {400, -400}}) {
        showGuide(GuideDialogType::SpecialMonster, target);
        // Shown a second time on purpose: one tap below must end the pause however often the hint
        // was asked for.
        showGuide(GuideDialogType::SpecialMonster, target);
        const engine::Rect bubble = waitFor<CDialogGuide>()->getBounds();
        // Cutting the bubble to the screen changes nothing only if it lies wholly inside.
        EXPECT_EQ(bubble.intersection(engine::Rect::at({}, ScreenSize)), bubble);
        EXPECT_TRUE(battle->isBattlePaused());
        tap(bubble.center());
        EXPECT_FALSE(battle->isBattlePaused());
    }
}

TEST_F(Dialogs, AWinCountsItsRewardsAndLeadsOnToTheNextStage) {
    // The next stage follows from the result's own numbers, not from the battle under it, which is
    // level 2: after level 12 of stage 1 comes level 1 of stage 2.
    finish({.stage = 1,
            .level = 12,
            .isWin = true,
            .stars = 2,
            .gold = 1234,
            .monsterCount = 7,
            .itemCount = 3,
            .monsterMaxCount = 9,
            .itemMaxCount = 4});
    auto* result = find<CDialogResult>();
    EXPECT_THAT(textsInView(result), ElementsAre("+1234", "+7/9", "+3/4"));
    EXPECT_EQ(findPictures("share_117.png", result).size(), 2u);
    EXPECT_FALSE(findPicture("share_127.png", result));

    pressBack();
    choose(kNext);
    EXPECT_EQ(find<CSceneGame>()->getStage(), 2);
    EXPECT_EQ(find<CSceneGame>()->getLevel(), 1);
}

TEST_F(Dialogs, TheLastWinLeadsOnlyBack) {
    finish({.stage = 3, .level = 12, .isWin = true, .stars = 3, .isClear = true});
    EXPECT_TRUE(findPicture("share_127.png"));
    EXPECT_FALSE(findPicture(kNext));
    choose(kMap);
    EXPECT_FALSE(find<CSceneGame>());
    EXPECT_EQ(game.host().adsShown, 1);
}

TEST_F(Dialogs, ADefeatOffersTheHighestSkillAndAnotherTry) {
    finish({.stage = 1, .level = 2});
    choose(kCross);
    choose("ui_704.png");
    EXPECT_EQ(CDataUser::getSkillLevel(DragonId::Red), 9);
    EXPECT_FALSE(findPicture(kNext));
    choose(kRestart);
    EXPECT_FALSE(find<CDialogResult>());
    EXPECT_EQ(find<CSceneGame>()->getLevel(), 2);
}

TEST_F(Dialogs, NextLeadsIntoABossLevelWithoutItsStarsAndCups) {
    finish({.stage = 1, .level = 11, .isWin = true});
    choose(kNext);
    EXPECT_EQ(find<CSceneGame>()->getLevel(), 12);
}

TEST_F(Dialogs, OnlyAnAlertThatGoesByItselfHoldsTheBattle) {
    CDialogAlert* alert = battle->getDialogAlert();
    for (const auto& [type, pauses] : {std::pair(AlertDialogType::Transparent, false),
                                       {AlertDialogType{3}, false},
                                       {AlertDialogType::Banner, true}}) {
        alert->show(type);
        EXPECT_EQ(battle->isBattlePaused(), pauses);
    }
    // Only the banner took a pause, and it gives it back by itself within 1.1 seconds.
    stepSeconds(1.1f);
    EXPECT_FALSE(battle->isBattlePaused());
}

} // namespace
} // namespace test
