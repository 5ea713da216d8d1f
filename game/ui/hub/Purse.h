#pragma once

#include "game/data/ShopCodes.h"

/// What a nuclear bomb or a charge of a dragon's skill costs.
inline constexpr int kDiamondsPerCharge = 10;

/// Takes a price in gold or diamonds. False, and nothing is taken, when the player has too little.
/// Telling the interface is up to the caller.
[[nodiscard]] bool takePrice(PayType currency, int price);

/// Likewise, and has the asset bar show what is left.
[[nodiscard]] bool pay(PayType currency, int price);

/// The page of the shop that has more of a currency.
ShopTab shopPageFor(PayType currency);
