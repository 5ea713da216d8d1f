/*
 * Sets up a board whose claim button takes the prize box gift, with a separate button to close it.
 */
#include "game/ui/dialogs/CDialogPrize.h"

bool CDialogPrize::init() {
    if (!COfferDialog::init("ui_620.png", kRaisedHeight))
        return false;
    addClaimButton(GiftOffer::PrizeBox, {282, 115});
    addCloseButton({478, 367});
    return true;
}
