#pragma once

#include "game/ui/dialogs/CGameDialog.h"

class CMenuButton;

/// The menu over a paused battle. Leaving and restarting are only asked for here: the hub has the
/// player confirm them, and the menu stays open meanwhile.
class CDialogPause : public CGameDialog {
public:
    static CDialogPause* create() { return engine::create<CDialogPause>(); }
    bool init();

private:
    static void onTouchButtonLevel();
    static void onTouchButtonRestart();
    void onTouchButtonResume();
    /// Asks what the level-map icon asks.
    static void onTouchButtonBack() { onTouchButtonLevel(); }
    void onTouchButtonCloseMusic();

    CMenuButton* m_pButtonMusic = nullptr;
};
