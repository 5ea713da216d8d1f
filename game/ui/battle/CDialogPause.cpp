/*
 * Lays out the pause menu as three corner icons, an offer ribbon and three lines. Resuming hides
 * the dialog, and the music line flips a setting. Leaving and restarting only send a request
 * through `askToConfirm`, so their handlers need no instance and can be static.
 */
#include "game/ui/battle/CDialogPause.h"

#include "game/data/CDataUser.h"
#include "game/ui/battle/CMenuButton.h"
#include "game/ui/battle/CPropButton.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/widgets/CShareButton.h"

bool CDialogPause::init() {
    if (!CGameDialog::init("", Rank::Ordinary))
        return false;
    // Shared by the corner icon and the menu line, so that both close the menu in the same way.
    const TapHandler resume{this, &CDialogPause::onTouchButtonResume};
    const auto addIcon = [this](ShareButtonType type, int index, const TapHandler& onTap) {
        addButton(this, CShareButton::create(type), CShareButton::cornerPlace(index), onTap);
    };
    addIcon(ShareButtonType::LevelMap, 2, onTouchButtonLevel);
    addIcon(ShareButtonType::Restart, 1, onTouchButtonRestart);
    addIcon(ShareButtonType::Resume, 0, resume);

    const auto addLine = [this](MenuButtonType type, float y, const TapHandler& onTap) {
        return addButton(this, CMenuButton::create(type), scaleToScreen({496, y}), onTap);
    };
    addAt(this, CPropButton::create(PropButtonType::BigGift), scaleToScreen({492, 477}));
    addLine(MenuButtonType::Resume, 384, resume);
    // Kept because this line's label has to change while the menu is open.
    m_pButtonMusic =
        addLine(MenuButtonType::Music, 301, {this, &CDialogPause::onTouchButtonCloseMusic});
    addLine(MenuButtonType::Leave, 218, onTouchButtonBack);
    return true;
}

void CDialogPause::onTouchButtonLevel() {
    askToConfirm(ConfirmDialogType::LeaveBattle);
}

void CDialogPause::onTouchButtonRestart() {
    askToConfirm(ConfirmDialogType::RestartLevel);
}

void CDialogPause::onTouchButtonResume() {
    hide();
}

void CDialogPause::onTouchButtonCloseMusic() {
    // The setting has to change before `refresh`, which reads it again to choose the label.
    CSoundFactory::setSettingBackgroundMusic(!CDataUser::getSettingMusic());
    m_pButtonMusic->refresh();
}
