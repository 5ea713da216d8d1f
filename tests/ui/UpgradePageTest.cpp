/*
 * Raises dragons on the three tabs of the upgrade page and compares the figures shown with what is
 * charged and saved. Saves are prepared with just the money or levels that a test needs, so a
 * wrong charge shows up as a remainder or a refusal. The helpers look only inside the open panel,
 * which keeps its button apart from the one that buys a locked dragon. A dragon is chosen on the
 * carousel first, so tests go back to the start page before they turn to another.
 */
#include "game/ui/shop/CSceneShop.h"
#include "game/ui/upgrade/CLayerUpgradePanel.h"
#include "game/ui/upgrade/DragonArt.h"
#include "tests/ui/Menus.h"

namespace {

using namespace menus;
using namespace playtest;
using testing::Contains;
using testing::IsSupersetOf;

constexpr const char* kMaxLevel = "ui_034.png";

/// Null when the open panel offers nothing.
CUpdateButton* upgradeButton() {
    return find<CUpdateButton>(find<CLayerUpgradePanel>());
}

// Reads the panel at the moment of the call; texts taken before a tap don't change with it.
std::vector<std::string> panelTexts() {
    return textsInView(find<CLayerUpgradePanel>());
}

using UpgradePage = MenuTest;

TEST_F(UpgradePage, EachDragonShowsItsOwnFiguresAndIsChargedWhatItShows) {
    // What a dragon shows and costs at its lowest levels. A skill is paid in gold or in diamonds,
    // so one of those two prices is 0.
    struct Card {
        DragonId dragon;
        const char* harm;
        int levelPrice;
        const char* skillHarm;
        int skillGold;
        int skillDiamonds;
        int advancePrice;
    };
    open([] {
        for (DragonId dragon : kDragons) {
            CDataUser::setOwned(dragon, true);
            CDataUser::setAdvanceNumber(dragon, 100);
        }
    });
    for (const Card& card : {Card{DragonId::Red, "252 / 480", 50, "2000", 500, 0, 10},
                             Card{DragonId::Blue, "1274 / 1540", 2000, "70", 1000, 0, 40},
                             Card{DragonId::Green, "3216 / 3520", 4000, "100", 1000, 0, 45},
                             Card{DragonId::Black, "3978 / 4320", 4000, "70", 0, 20, 80}}) {
        SCOPED_TRACE(card.harm);
        // Exactly enough for one level and one skill, so both purses must be empty after the two
        // purchases: Red gets 50 + 500 = 550 gold and no diamonds.
        CDataUser::setGoldCount(card.levelPrice + card.skillGold);
        CDataUser::setDiamontCount(card.skillDiamonds);
        turnCarouselTo(toDragonType(card.dragon));
        tapThrough({kStart});
        EXPECT_THAT(panelTexts(), IsSupersetOf({card.harm, "2 / 4"}));
        EXPECT_EQ(upgradeButton()->getValue(), card.levelPrice);
        tapNode(upgradeButton());
        EXPECT_EQ(CDataUser::getHeroLevel(card.dragon), 1);
        // The old figure must give way as soon as the level is bought.
        EXPECT_THAT(panelTexts(), testing::Not(Contains(card.harm)));

        tapThrough({kSkillTab});
        EXPECT_THAT(panelTexts(), Contains(card.skillHarm));
        // As one of the two is 0, the sum is the price in either currency.
        EXPECT_EQ(upgradeButton()->getValue(), card.skillGold + card.skillDiamonds);
        tapNode(upgradeButton());
        EXPECT_EQ(CDataUser::getSkillLevel(card.dragon), 1);
        EXPECT_EQ(CDataUser::getGoldCount(), 0);
        EXPECT_EQ(CDataUser::getDiamontCount(), 0);

        tapThrough({kAdvanceTab});
        EXPECT_THAT(panelTexts(), Contains("( 100 / " + std::to_string(card.advancePrice) + " )"));
        tapNode(upgradeButton());
        EXPECT_EQ(CDataUser::getAdvanceNumber(card.dragon), 100 - card.advancePrice);
        // A dragon begins with one star more than its index, and advancing lights another. Red, at
        // index 0, goes from one star to two.
        EXPECT_EQ(findPictures(kLitRankStar).size(), indexOf(card.dragon) + 2);
        tapThrough({kBack});
    }
}

TEST_F(UpgradePage, TheTopLevelsHaveNoButtonsAndAResetPutsTheStarsOut) {
    open([] {
        CDataUser::setGoldCount(100000);
        // One level below the top, so a single purchase reaches it.
        CDataUser::setHeroLevel(DragonId::Red, kMaxHeroLevel - 1);
        CDataUser::setAdvancedLevel(DragonId::Red, kMaxAdvancedLevel);
    });
    tapThrough({kStart});
    tapNode(upgradeButton());
    EXPECT_THAT(panelTexts(), testing::ElementsAre("1200 / 1200", "800 / 800", "4 / 4"));
    // At the top neither the single step nor the jump to the maximum is offered.
    EXPECT_FALSE(upgradeButton() || shows(kMaxLevel));

    // This button goes straight to the highest level, where the upgrade button takes one step at a
    // time.
    tapThrough({kSkillTab, kMaxLevel});
    EXPECT_EQ(CDataUser::getSkillLevel(DragonId::Red), kMaxSkillLevel);
    EXPECT_FALSE(upgradeButton() || shows(kMaxLevel));

    tapThrough({kAdvanceTab});
    EXPECT_FALSE(upgradeButton());
    EXPECT_EQ(findPictures(kLitRankStar).size(), 5u);

    tapThrough({kBack});
    // The reset helper starts from the start page, hence the back button before it.
    resetProgress();
    tapThrough({kStart});
    // Back to the one star that Red has without any advance, down from five.
    EXPECT_EQ(findPictures(kLitRankStar).size(), 1u);
    tapThrough({kLevelTab, kMaxLevel});
    EXPECT_EQ(CDataUser::getHeroLevel(DragonId::Red), kMaxHeroLevel);
}

TEST_F(UpgradePage, ALockedDragonMustBeBoughtBeforeItIsRaisedOrTakenIntoBattle) {
    // One gold short of the dragon's price of 10000.
    open([] { CDataUser::setGoldCount(9999); });
    turnCarouselTo(DragonType::Blue);
    tapThrough({kStart});
    EXPECT_FALSE(upgradeButton() || shows(kMaxLevel) || shows(kToBattle));

    // Searched for outside the panel, which has no button of its own while the dragon is locked.
    // Too little gold makes it open the shop.
    tapNode(find<CUpdateButton>());
    waitFor<CSceneShop>();
    // The money arrives while the shop is open, and the page must take notice of it on return.
    CDataUser::setGoldCount(10000);
    pressBack();
    tapNode(find<CUpdateButton>());
    EXPECT_EQ(CDataUser::getGoldCount(), 0);
    EXPECT_TRUE(upgradeButton());
    // Buying a dragon doesn't take it into battle. That happens with the button to the map below.
    EXPECT_EQ(CDataUser::getCurrentDragon(), DragonId::Red);

    tapThrough({kToBattle, kBack, kBack});
    EXPECT_EQ(CDataUser::getCurrentDragon(), DragonId::Blue);
    // One fewer than the three of a new player, as Blue is now owned.
    EXPECT_EQ(findPictures("ui_035.png").size(), 2u);
}

TEST_F(UpgradePage, ANarrowScreenShowsTheWholeCardAndNoOther) {
    // Launched by hand because open() has no way to set the size of the screen.
    game.emplace(playtest::Setup{.frame = {1024, 768}, .edition = 1});
    game->skipIntro();
    tapThrough({kStart});
    const std::vector<engine::Sprite*> cards = findPictures("ui_001.png");
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_GE(cards.front()->toWorld({}).x, 0.0f);
}

TEST_F(UpgradePage, AShortageLeadsToThePageOfTheShopThatMakesItGood) {
    open([] {
        // A locked dragon would have no upgrade button, so Black has to be owned for the shortage
        // to show.
        CDataUser::setOwned(DragonId::Black, true);
        CDataUser::setGoldCount(0);
        CDataUser::setDiamontCount(0);
    });
    turnCarouselTo(DragonType::Black);
    tapThrough({kStart});
    // Each tab leads to its own page of the shop. Black's skill is paid in diamonds, so that tab
    // leads to the diamonds and not to the gold.
    for (const auto& [panel, openShopTab] : {std::pair(kLevelTab, "share_056.png"),
                                             {kSkillTab, "share_058.png"},
                                             {kAdvanceTab, "ui_513.png"}}) {
        tapThrough({panel});
        const std::vector<std::string> before = panelTexts();
        tapNode(upgradeButton());
        waitFor<CSceneShop>();
        EXPECT_TRUE(shows(openShopTab)) << panel;
        tapThrough({kBack});
        // The refused purchase changed nothing, and the same tab is still open after the shop.
        EXPECT_EQ(panelTexts(), before);
    }
}

} // namespace
