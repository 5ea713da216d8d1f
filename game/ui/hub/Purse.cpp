#include "game/ui/hub/Purse.h"

#include "game/data/CDataUser.h"

bool takePrice(PayType currency, int price) {
    if (currency == PayType::Gold && CDataUser::getGoldCount() >= price)
        CDataUser::minusGoldCount(price);
    else if (currency == PayType::Diamonds && CDataUser::getDiamontCount() >= price)
        CDataUser::minusDiamontCount(price);
    else
        return false;
    return true;
}

ShopTab shopPageFor(PayType currency) {
    if (currency == PayType::AdvancePoints)
        return ShopTab::Bag;
    return currency == PayType::Gold ? ShopTab::Gold : ShopTab::Diamonds;
}
