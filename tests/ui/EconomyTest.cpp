/*
 * Buys things through the event bus and compares the player's holdings and levels before and
 * after. Dragons, levels, skills and advances share one flow, described by Purchase: hold sets the
 * money, ask fires the request, and held and levelOf read the outcome. A player who cannot pay
 * lands in the shop or gets a question, depending on the goods. Player data, catalogue rows and
 * Global are shared state, so tests write them before they fire a request.
 */
#include "game/data/CDataApp.h"
#include "game/data/Global.h"
#include "libQel/common/CPoint.h"
#include "tests/ui/HubFixtures.h"

namespace test {
namespace {

using namespace playtest;
using testing::ElementsAre;
namespace key = event::key;

using Economy = AtTheHub;

// Gives ownership as 0 or 1, so that buying a dragon raises it by one just like a level.
int ownership(DragonId dragon) {
    return CDataUser::isOwned(dragon) ? 1 : 0;
}

// One way to spend: the event and its key, how to read what was bought, and the price and shop
// page to expect. The prices are those of a player who has bought nothing yet.
struct Purchase {
    const char* event;
    const char* dragonKey;
    int (*levelOf)(DragonId);
    DragonId dragon;
    PayType currency;
    int price;
    ShopTab shopPage;

    // Sets all three currencies, the two unused ones to zero, so that held can tell what is left.
    void hold(int amount) const {
        Holdings{currency == PayType::Gold ? amount : 0, currency == PayType::Diamonds ? amount : 0}
            .give();
        CDataUser::setAdvanceNumber(dragon, currency == PayType::AdvancePoints ? amount : 0);
    }
    // The sum equals the currency in use because hold empties the other two.
    int held() const {
        return Holdings::now().gold + Holdings::now().diamonds +
               CDataUser::getAdvanceNumber(dragon);
    }
    void ask() const {
        request(event, {{dragonKey, toDragonType(dragon)}, {key::kPayType, currency}});
    }
};

const Purchase kBlueDragon{event::kHeroUnlock, key::kHeroUnlockType, ownership,
                           DragonId::Blue,     PayType::Gold,        10000,
                           ShopTab::Gold};
const Purchase kRedLevel{event::kHeroStateUpgrade,
                         key::kHeroStateType,
                         CDataUser::getHeroLevel,
                         DragonId::Red,
                         PayType::Gold,
                         50,
                         ShopTab::Gold};
const Purchase kBlackSkill{event::kHeroSkillUpgrade, key::kHeroSkillType, CDataUser::getSkillLevel,
                           DragonId::Black,          PayType::Diamonds,   20,
                           ShopTab::Diamonds};
const Purchase kBlackAdvance{event::kHeroAdvanceUpgrade,
                             key::kHeroAdvanceType,
                             CDataUser::getAdvancedLevel,
                             DragonId::Black,
                             PayType::AdvancePoints,
                             80,
                             ShopTab::Bag};

// Works on a copy, so the constants stay as they are; the event, its key and levelOf carry over.
Purchase with(Purchase purchase, DragonId dragon, PayType currency, int price, ShopTab page) {
    purchase.dragon = dragon;
    purchase.currency = currency;
    purchase.price = price;
    purchase.shopPage = page;
    return purchase;
}

// The payload carries the shop's own catalogue row, so the goods and their price come from the
// loaded data and not from the test.
void buyFromShop(BuyType goods, int index) {
    qel::CEventBus::fireEvent(event::kShopBuy,
                              makePayload(key::kBuyData, CDataApp::getDataShop(goods, index)));
    settle();
}

TEST_F(Economy, OneShortLeadsToTheRightShopPageAndTheExactPriceBuys) {
    for (const Purchase& each :
         {kBlueDragon, with(kBlueDragon, DragonId::Green, PayType::Diamonds, 90, ShopTab::Diamonds),
          with(kBlueDragon, DragonId::Black, PayType::Diamonds, 180, ShopTab::Diamonds), kRedLevel,
          kBlackSkill, with(kBlackSkill, DragonId::Red, PayType::Gold, 500, ShopTab::Gold),
          kBlackAdvance,
          with(kBlackAdvance, DragonId::Red, PayType::AdvancePoints, 10, ShopTab::Bag)}) {
        SCOPED_TRACE(testing::Message() << each.event << " for " << each.price);
        const int before = each.levelOf(each.dragon);
        // For the blue dragon this is 9999 of 10000: the shop opens on the matching page, nothing
        // is taken and the level stays.
        each.hold(each.price - 1);
        each.ask();
        ASSERT_TRUE(isInShop());
        EXPECT_EQ(Global::sharedCenter()->m_iShopTab, each.shopPage);
        EXPECT_EQ(each.held(), each.price - 1);
        EXPECT_EQ(each.levelOf(each.dragon), before);

        pressBack();
        each.hold(each.price);
        each.ask();
        EXPECT_FALSE(isInShop());
        EXPECT_EQ(each.held(), 0);
        EXPECT_EQ(each.levelOf(each.dragon), before + 1);
    }
}

TEST_F(Economy, NothingIsSoldBeyondTheHighestLevelOrTwice) {
    constexpr int kPlenty = 1000000;
    // One step below the highest, 19 and 9, so round one reaches the limit and round two asks
    // beyond it.
    CDataUser::setHeroLevel(DragonId::Red, 18);
    CDataUser::setSkillLevel(DragonId::Black, 8);
    for (const auto& [purchase, highest] :
         {std::pair(kBlueDragon, 1), {kRedLevel, 19}, {kBlackSkill, 9}, {kBlackAdvance, 5}}) {
        SCOPED_TRACE(purchase.event);
        for (int round = 0; round < 2; ++round) {
            // Refilled in each round, so a full purse at the end proves that the second request
            // cost nothing.
            purchase.hold(kPlenty);
            purchase.ask();
            EXPECT_EQ(purchase.levelOf(purchase.dragon), highest);
        }
        EXPECT_EQ(purchase.held(), kPlenty);
        EXPECT_FALSE(isInShop());
    }
}

TEST_F(Economy, RequestsThatLackSomethingChangeNothing) {
    const Holdings plenty{99999, 999, 1};
    plenty.give();
    for (const char* type :
         {event::kHeroUnlock, event::kHeroStateUpgrade, event::kUpgradeMagic, event::kUnlockMagic,
          event::kUnlockLevel, event::kShopBuy, event::kAchievReward, event::kShowDialogConfirm}) {
        qel::CEventBus::fireEvent(type);
        request(type, {{key::kPayType, PayType::Gold}});
    }
    // Green is sold for diamonds, not gold, and None is no dragon. Both requests are complete in
    // form, yet nothing may be sold or asked.
    with(kBlueDragon, DragonId::Green, PayType::Gold, 0, {}).ask();
    with(kRedLevel, DragonId::None, PayType::Gold, 0, {}).ask();

    EXPECT_EQ(Holdings::now(), plenty);
    EXPECT_EQ(question(), std::nullopt);
    EXPECT_FALSE(isInShop());
}

TEST_F(Economy, MagicThatGoldCannotBuyIsOfferedForDiamondsAndTakesItsExplosionAlong) {
    const int level = CDataUser::getMagicLevel(MagicType::BlueShot);
    CDataMagic* row = CDataApp::getDataMagic(MagicType::BlueShot, level);
    row->setNextCostGold(1200);
    row->setNextCostDiamont(7);
    // One gold short of 1200 but with the exact 7 diamonds, so gold is refused and the diamond
    // price is offered beside it.
    Holdings{1199, 7}.give();

    request(event::kUpgradeMagic,
            {{key::kMagicType, MagicType::BlueShot}, {key::kPayType, PayType::Gold}});
    EXPECT_THAT(textsInView(find<CDialogConfirm>()), ElementsAre("1200", "7"));
    EXPECT_EQ(findPicture("share_145.png")->getPosition().x, 154.0f);
    EXPECT_EQ(findPicture("share_142.png")->getPosition().x, 234.0f);
    choose(kDiamondPrice);

    EXPECT_EQ(Holdings::now(), (Holdings{1199, 0}));
    EXPECT_EQ(CDataUser::getMagicLevel(MagicType::BlueShot), level + 1);
    // The explosion's level follows the shot's without a payment of its own: the 7 diamonds went
    // once.
    EXPECT_EQ(CDataUser::getMagicLevel(MagicType::FireBombExplosion), level + 1);
    EXPECT_TRUE(
        game.log().contains("D_UPGRADE_10200_" + std::to_string(level + 1) + " count=1 price=7"));
}

TEST_F(Economy, BombsAndMagicSlotsCostDiamonds) {
    CDataApp::getDataMagic(MagicType::SlotPrice, 3)->setNextCostDiamont(5);
    Holdings{0, 35}.give();
    request(event::kUpgradeMagic, {{key::kMagicType, MagicType::Nuclear},
                                   {key::kPayType, PayType::Diamonds},
                                   {key::kPayCount, 30}});
    // 30 diamonds at 10 a bomb make 3 bombs, and the 5 left are the price set for slot 3.
    EXPECT_EQ(Holdings::now(), (Holdings{0, 5, 3}));

    request(event::kUnlockMagic, {{key::kMagicUnlockIndex, 3}});
    EXPECT_FALSE(shows("share_144.png")) << "the price stands under another question";
    choose(kDiamondPrice);
    EXPECT_EQ(Holdings::now(), (Holdings{0, 0, 3}));
    EXPECT_EQ(CDataUser::getMagicSelected(3), kMagicSlotOpen);
}

TEST_F(Economy, TheShopHandsOverEachKindOfGoodsAndSaysWhat) {
    pushShop();
    settle();
    buyFromShop(BuyType::Gold, 1);
    EXPECT_EQ(question(), std::nullopt);
    EXPECT_EQ(Holdings::now(), Holdings{});

    buyFromShop(BuyType::Diamonds, 1);
    EXPECT_THAT(textsInView(find<CDialogConfirm>()), ElementsAre("90"));
    choose(kOk);
    buyFromShop(BuyType::Gold, 1);
    EXPECT_THAT(textsInView(find<CDialogConfirm>()), ElementsAre("20000"));
    EXPECT_EQ(findPicture("share_119.png", find<CDialogConfirm>())->getPosition().x, 134.0f);
    choose(kOk);
    buyFromShop(BuyType::Pack, 0);
    choose(kOk);
    EXPECT_EQ(Holdings::now(), (Holdings{70000, 120, 5}));

    buyFromShop(BuyType::Pack, 1);
    // The dragon is drawn during the purchase, so it is read afterwards. Its number is part of the
    // picture's name, 2 giving ui_204.png.
    const DragonId drawn = Global::sharedCenter()->m_iRandomDragon;
    EXPECT_EQ(CDataUser::getAdvanceNumber(drawn), 15);
    EXPECT_TRUE(findPicture("ui_" + std::to_string(static_cast<int>(drawn)) + "04.png"));
    choose(kOk);
    // A known start of 1, because the random pack may have gone to Green too; 1 + 15 = 16.
    CDataUser::setAdvanceNumber(DragonId::Green, 1);
    buyFromShop(BuyType::Pack, 4);
    EXPECT_EQ(CDataUser::getAdvanceNumber(DragonId::Green), 16);
}

TEST_F(Economy, ARewardIsThatOfTheFirstTierWithTheClaimedTarget) {
    for (const auto& [claimed, diamonds] : {std::pair(4, 0), {5, 1}, {9, 101}}) {
        // Targets 5, 5 and 9 pay 1, 10 and 100. A claimed 4 matches none, 5 matches the first two
        // and pays only 1, and 9 pays 100 on top of that 1.
        auto* record = CDataAchiev::create({}, 5, 5, 9, RewardType::Diamonds, 1, 10, 100);
        record->setmAchiveLeve(claimed);
        qel::CEventBus::fireEvent(event::kAchievReward, makePayload(key::kAchievData, record));
        EXPECT_EQ(Holdings::now(), (Holdings{0, diamonds}));
    }
}

TEST_F(Economy, TheRunningHubSavesEveryTwoSeconds) {
    startBattle();
    CDataUser::setDiamontCount(77);
    stepSeconds(2.1f);
    // No frame runs between this and the read, so the zero cannot be saved, and 77 can only come
    // from the file.
    CDataUser::setDiamontCount(0);
    CDataUser::readJsonFile();
    EXPECT_EQ(CDataUser::getDiamontCount(), 77);
}

TEST_F(Economy, APaymentIsShownBeforeWhatItBoughtChanges) {
    // Declared before the listener, whose callbacks write to it, so it is destroyed after it.
    std::vector<int> levels;
    qel::CSubscriptions listener;
    for (const char* redraw : {event::kReloadAsset, event::kReloadHeroState})
        listener.add(redraw, [&] { levels.push_back(CDataUser::getHeroLevel(DragonId::Red)); });
    kRedLevel.hold(kRedLevel.price);
    kRedLevel.ask();
    // The asset redraw comes first and still sees level 0; the hero redraw then sees 1.
    EXPECT_THAT(levels, ElementsAre(0, 1));
}

TEST_F(Economy, ADraggedMagicButtonIsFollowedByItsPicture) {
    constexpr const char* kPicture = "magic_2_10500.png";
    const auto dragTo = [](const char* step, engine::Vec2 place) {
        qel::CEventData* payload = makePayload(key::kTargetPoint, qel::CPoint::create(place));
        payload->setInt(key::kMagicType, 10500);
        qel::CEventBus::fireEvent(step, payload);
    };
    dragTo(event::kMagicButtonDragBegin, {100, 100});
    dragTo(event::kMagicButtonDragMove, {300, 200});
    ASSERT_TRUE(shows(kPicture));
    // The picture stands at the last place reported, not where the drag began.
    EXPECT_EQ(placeOf(*findPicture(kPicture)), (engine::Vec2{300, 200}));
    request(event::kMagicButtonDragEnd);
    EXPECT_FALSE(shows(kPicture));
}

} // namespace
} // namespace test
