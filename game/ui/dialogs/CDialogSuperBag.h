#pragma once

#include "game/ui/dialogs/COfferDialog.h"

/// Three packs side by side. It stays open when one is claimed.
class CDialogSuperBag : public COfferDialog {
public:
    static CDialogSuperBag* create() { return engine::create<CDialogSuperBag>(); }
    bool init();
};
