#include "game/ui/shop/CLayerShopPage.h"

#include "game/ui/menu/Scenery.h"
#include "game/ui/shop/CShopItemBar.h"

namespace {

/// A page has room for four narrow cards, with equal gaps between and beside them.
constexpr int kColumnCount = 4;
constexpr float kCardWidth = 204.0f;
constexpr float kMargins = 60.0f;
constexpr float kCardY = -65.0f;

constexpr int kDiamondCardCount = 3;
constexpr int kGoldCardCount = 4;

constexpr float kPackWidth = 300.0f;
constexpr float kPackShift = 65.0f;
/// The two packs on show: each one's entry, and its place in steps from the middle.
constexpr std::pair<int, float> kPacks[] = {{0, -1.2f}, {2, -0.2f}};

} // namespace

bool CLayerShopPage::init(BuyType goods) {
    if (!CLayer::init())
        return false;
    setScale(fittingScale());
    const float width = ScreenSize.width / fittingScale();
    const float gap = (width - kMargins - kColumnCount * kCardWidth) / (kColumnCount + 1);
    if (goods == BuyType::Pack) {
        for (const auto& [index, steps] : kPacks)
            addCard(goods, index, (gap + kPackWidth) * steps + kPackShift);
        return true;
    }
    constexpr float kMiddleColumn = (kColumnCount - 1) / 2.0f;
    const int count = goods == BuyType::Gold ? kGoldCardCount : kDiamondCardCount;
    for (int index = 0; index < count; ++index)
        addCard(goods, index, (gap + kCardWidth) * (static_cast<float>(index) - kMiddleColumn));
    return true;
}

void CLayerShopPage::addCard(BuyType goods, int index, float x) {
    addAt(this, CShopItemBar::create(goods, index), PointCenter + engine::Vec2{x, kCardY});
}
