/*
 * Checks the bar that shows gold, diamonds and life, and the button that shows a price. The
 * holdings are changed first, then an event or a return to the scene makes the bar redraw, and the
 * tests read its texts and pictures.
 */
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CUpdateButton.h"
#include "tests/ui/HubFixtures.h"

namespace test {
namespace {

using namespace playtest;
using testing::ElementsAre;

using AssetBar = InBattle;
using PriceButton = AtTheHub;

TEST_F(AssetBar, CountsToTheExactAmount) {
    // This amount has no exact float: the nearest is 123456792, so a count kept in floats would
    // miss the last digits.
    Holdings{123456789, 3}.give();
    qel::CEventBus::fireEvent(event::kReloadAsset);
    stepSeconds(0.25f);
    const int halfway = std::stoi(textsInView(find<CAssetBar>()).front());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 123456789);
    settle();
    EXPECT_THAT(textsInView(find<CAssetBar>()), ElementsAre("123456789", "3"));
}

TEST_F(AssetBar, ACountThatTheShopInterruptedDoesNotComeBack) {
    Holdings{500, 5}.give();
    qel::CEventBus::fireEvent(event::kReloadAsset);
    // The count is still under way when the shop covers it. No reload is fired after the second
    // give, so the return itself must bring the new amounts.
    stepSeconds(0.1f);
    pushShop();
    settle();
    Holdings{9000, 90}.give();
    pressBack();
    settle();
    EXPECT_THAT(textsInView(find<CAssetBar>()), ElementsAre("9000", "90"));
}

TEST_F(AssetBar, ShowsAFullPipForEachStarThatTheLifeIsWorth) {
    // Pips are not rounded up: 0.99 of the life gives two, and only the whole gives three.
    for (const auto& [share, pips] : {std::pair(0.99f, 2u), {0.63f, 1u}, {0.31f, 0u}, {1.0f, 3u}}) {
        CDataUser::setHeroHp(share * CDataUser::getHeroBaseHp());
        request(event::kHeroHpReload);
        EXPECT_EQ(findPictures("share_089.png", find<CAssetBar>()).size(), pips) << share;
    }
}

TEST_F(PriceButton, AnOfferSaysClaimInPlaceOfAPrice) {
    CUpdateButton* button = CUpdateButton::create(UpdateButtonType::Gold, 250);
    EXPECT_THAT(textsInView(button), ElementsAre("250"));
    EXPECT_FALSE(findPicture(kTakeOffer, button));

    button->setType(UpdateButtonType::Offer);
    EXPECT_THAT(textsInView(button), testing::IsEmpty());
    EXPECT_TRUE(findPicture(kTakeOffer, button));
    EXPECT_FALSE(findPicture("share_017.png", button));
}

} // namespace
} // namespace test
