/*
 * Prices the dragons' upgrades from one table and keeps the single shared Global; the price
 * functions go through pricesOf, whose all-zero row makes anything but a dragon cost 0.
 */
#include "game/data/Global.h"

#include <algorithm>

namespace {

/// The prices of one dragon's upgrades, each rising by a fixed step from level to level.
struct Prices {
    int firstHeroLevel = 0;
    int perHeroLevel = 0;
    int perSkillLevel = 0;
    int perAdvancedLevel = 0;
};

constexpr std::array<Prices, kDragons.size()> kPrices{{
    {50, 150, 500, 10},    // Red
    {2000, 200, 1000, 20}, // Blue
    {4000, 300, 1000, 15}, // Green
    {4000, 500, 20, 20},   // Black
}};
constexpr int kMaxAdvancePrice = 99;

Prices pricesOf(DragonType type) {
    const DragonId dragon = toDragonId(type);
    return isDragon(dragon) ? kPrices[indexOf(dragon)] : Prices{};
}

} // namespace

Global* Global::sharedCenter() {
    static Global instance;
    return &instance;
}

int Global::countHeroStateCoin(DragonType dragon, int n) {
    const Prices prices = pricesOf(dragon);
    // Level 1 costs the first price alone; red's level 3 costs 50 + 150 * 2 = 350.
    return prices.firstHeroLevel + prices.perHeroLevel * (n - 1);
}

int Global::countHeroSkillCoin(DragonType dragon, int n) {
    return pricesOf(dragon).perSkillLevel * n;
}

int Global::countHeroAdvanceCoin(DragonType dragon, int n) {
    // Red meets the cap at n = 10, where 10 * 10 = 100 becomes 99.
    return std::min(pricesOf(dragon).perAdvancedLevel * n, kMaxAdvancePrice);
}
