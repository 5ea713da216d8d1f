#pragma once

#include "game/ui/dialogs/COfferDialog.h"

/// Enough diamonds for the green or black dragon that is selected. Claiming does not close it: the
/// start page does that when it hears of the grant.
class CDialogDragonBuy : public COfferDialog {
public:
    static CDialogDragonBuy* create() { return engine::create<CDialogDragonBuy>(); }
    bool init();

    void show() override;

private:
    /// Shows the offer that goes with the selected dragon.
    void onJudgeType();
    void onTouchButtonOk();

    qel::CSprite* m_pOfferPicture = nullptr;
};
