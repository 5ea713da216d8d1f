/*
 * Buys from the shop's pages and follows where a purchase, a shortage or the back key leads. The
 * fixture starts with no gold and 5 diamonds and opens the shop in its constructor, so tests begin
 * inside it. Cards are picked by their position on the open page.
 */
#include "game/ui/shop/CSceneShop.h"
#include "game/ui/shop/CShopItemBar.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "tests/ui/Menus.h"

namespace {

using namespace menus;
using namespace playtest;
using testing::ElementsAre;

constexpr const char* kOpenDiamondsTab = "share_058.png";

// The index counts from 0 on the page in view; at() throws if there is no such card.
void takeCard(std::size_t index) {
    tapNode(find<CUpdateButton>(findAll<CShopItemBar>().at(index)));
    settle();
}

struct Shop : MenuTest {
    Shop() {
        open([] {
            CDataUser::setGoldCount(0);
            CDataUser::setDiamontCount(5);
        });
        tapThrough({kShop});
    }
};

TEST_F(Shop, GoldThatIsTooDearTurnsThePageToTheDiamondsThatWillBuyIt) {
    tapThrough({kGoldTab});
    const std::vector<std::string> card = textsInView(findAll<CShopItemBar>().at(0));
    // The gold that the card gives, then its price in diamonds.
    EXPECT_THAT(card, ElementsAre("10000", "10"));
    takeCard(0);
    ASSERT_TRUE(shows(kOpenDiamondsTab));
    EXPECT_EQ(findPictures(kTakeOffer).size(), 3u);
    EXPECT_EQ(findPictures("share_162.png").size(), 2u);

    takeCard(1);
    // The second diamond card adds 90 to the 5 in hand. The gold card then takes its 10, which
    // leaves 85.
    EXPECT_EQ(CDataUser::getDiamontCount(), 95);
    tapThrough({kOk, kGoldTab});
    takeCard(0);
    EXPECT_EQ(CDataUser::getGoldCount(), 10000);
    EXPECT_EQ(CDataUser::getDiamontCount(), 85);
}

TEST_F(Shop, ANoticeLeftByTheBackKeyIsGoneAtTheNextVisit) {
    tapThrough({kPacksTab});
    takeCard(1);
    EXPECT_EQ(CDataUser::getAdvanceNumber(DragonId::Red), 15);
    ASSERT_TRUE(shows(kOk));
    // Leaves the shop with the notice still unanswered.
    pressBack();
    EXPECT_FALSE(Global::sharedCenter()->m_bShopOpen);

    tapThrough({kShop});
    EXPECT_FALSE(shows(kOk));
    EXPECT_TRUE(shows(kOpenDiamondsTab));
}

} // namespace
