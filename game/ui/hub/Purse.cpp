/*
 * Checks and takes prices in gold and diamonds, and picks the shop page for a currency.
 */
#include "game/ui/hub/Purse.h"

#include "game/data/CDataUser.h"
#include "game/data/Events.h"
#include "libQel/event/CEventBus.h"

// A balance equal to the price is enough. Any other currency, advance points included, ends in the
// last branch and is refused.
bool takePrice(PayType currency, int price) {
    if (currency == PayType::Gold && CDataUser::getGoldCount() >= price)
        CDataUser::minusGoldCount(price);
    else if (currency == PayType::Diamonds && CDataUser::getDiamontCount() >= price)
        CDataUser::minusDiamontCount(price);
    else
        return false;
    return true;
}

bool pay(PayType currency, int price) {
    if (!takePrice(currency, price))
        return false;
    qel::CEventBus::fireEvent(event::kReloadAsset);
    return true;
}

ShopTab shopPageFor(PayType currency) {
    if (currency == PayType::AdvancePoints)
        return ShopTab::Bag;
    return currency == PayType::Gold ? ShopTab::Gold : ShopTab::Diamonds;
}
