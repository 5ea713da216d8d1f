#pragma once

#include "game/data/ShopCodes.h"
#include "game/ui/widgets/CUpdateButton.h"

/// The look of a button for an offer, or for a price in gold or diamonds.
constexpr UpdateButtonType buttonTypeFor(PayType payType) {
    if (payType == PayType::Offer)
        return UpdateButtonType::Offer;
    return payType == PayType::Diamonds ? UpdateButtonType::Diamonds : UpdateButtonType::Gold;
}
