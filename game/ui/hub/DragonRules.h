#pragma once

#include "game/data/Dragon.h"
#include "game/data/ShopCodes.h"

// Buying dragons and their levels. A player who cannot pay loses nothing and is sent to the page of
// the shop that has what is missing. Nothing at all happens for a dragon that is owned already, a
// level that is at its highest, or a currency that the rule does not take.

struct UnlockPrice {
    PayType currency;
    int amount;
};

/// The red dragon, which the player starts with, costs no gold.
constexpr UnlockPrice unlockPriceOf(DragonId dragon) {
    constexpr std::array<UnlockPrice, kDragons.size()> kPrices{{{PayType::Gold, 0},
                                                                {PayType::Gold, 10000},
                                                                {PayType::Diamonds, 90},
                                                                {PayType::Diamonds, 180}}};
    return kPrices[isDragon(dragon) ? indexOf(dragon) : 0];
}

/// In the currency of its price.
void unLockHero(DragonType type, PayType payType);
/// In gold.
void upGradeHeroStateLevel(DragonType type, PayType payType);
/// In gold or diamonds.
void upGradeHeroSkillLevel(DragonType type, PayType payType);
/// In the dragon's own advance points.
void upGradeHeroAdvanceLevel(DragonType type, PayType payType);
