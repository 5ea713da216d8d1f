#pragma once

#include "game/data/ShopCodes.h"
#include "libQel/base/CLayer.h"

/// One page of the shop: the cards of one kind of goods, side by side.
class CLayerShopPage : public qel::CLayer {
public:
    bool init(BuyType goods);

private:
    /// `x` is counted from the middle of the screen.
    void addCard(BuyType goods, int index, float x);
};

template <BuyType kGoods>
class CLayerShopPageOf : public CLayerShopPage {
public:
    static CLayerShopPageOf* create() { return engine::create<CLayerShopPageOf>(kGoods); }
};

using CLayerShopBag = CLayerShopPageOf<BuyType::Pack>;
using CLayerShopDiamont = CLayerShopPageOf<BuyType::Diamonds>;
using CLayerShopGold = CLayerShopPageOf<BuyType::Gold>;
