#pragma once

#include "game/ui/dialogs/COfferDialog.h"

/// Gold and diamonds, for a player who is about to quit. Turning it down fires kGameFlashSale.
class CDialogFlashSale : public COfferDialog {
public:
    static CDialogFlashSale* create() { return engine::create<CDialogFlashSale>(); }
    bool init();

private:
    bool pausesBattle() const override { return false; }
    void onTouchButtonClose();
};
