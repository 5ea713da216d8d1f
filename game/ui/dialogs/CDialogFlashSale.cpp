/*
 * Sets up a board with one button to claim and one to decline. Declining hides the dialog before
 * it fires the event, so listeners find it already closed.
 */
#include "game/ui/dialogs/CDialogFlashSale.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/common/Payloads.h"

bool CDialogFlashSale::init() {
    if (!COfferDialog::init("ui_706.png", kRaisedHeight))
        return false;
    addClaimButton(GiftOffer::FlashSale, {240, 65});
    addButton(this, greenButton("share_303.png"), {458, 65},
              {this, &CDialogFlashSale::onTouchButtonClose});
    return true;
}

void CDialogFlashSale::onTouchButtonClose() {
    doClose();
    qel::CEventBus::fireEvent(event::kGameFlashSale);
}
