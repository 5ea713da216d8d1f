#pragma once

#include "game/ui/dialogs/COfferDialog.h"

/// The prize box that was picked up in battle.
class CDialogPrize : public COfferDialog {
public:
    static CDialogPrize* create() { return engine::create<CDialogPrize>(); }
    bool init();
};
