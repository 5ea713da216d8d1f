#pragma once

/// What something is paid with. An offer has no price: it is granted when the player confirms it.
enum class PayType : int { Offer = 1, Diamonds = 2, Gold = 3, AdvancePoints = 4 };

/// What a shop entry sells.
enum class BuyType : int { Gold = 1, Diamonds = 2, Pack = 3 };

/// What a pack holds. A shop entry of BuyType::Pack keeps this code as its buy count.
enum class PackCode : int {
    BigGift = 1,
    RandomAdvancePoints = 2,
    RedAdvancePoints = 3,
    BlueAdvancePoints = 4,
    GreenAdvancePoints = 5,
    BlackAdvancePoints = 6,
};

/// The pages of the shop.
enum class ShopTab : int { Bag = 0, Diamonds = 1, Gold = 2 };
