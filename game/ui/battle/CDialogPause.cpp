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
    const auto leave = [] { askToConfirm(ConfirmDialogType::LeaveBattle); };
    const auto restart = [] { askToConfirm(ConfirmDialogType::RestartLevel); };
    const auto resume = [this] { hide(); };

    const auto addIcon = [this](ShareButtonType type, int index, const TapHandler& onTap) {
        addButton(this, CShareButton::create(type), CShareButton::cornerPlace(index), onTap);
    };
    addIcon(ShareButtonType::LevelMap, 2, leave);
    addIcon(ShareButtonType::Restart, 1, restart);
    addIcon(ShareButtonType::Resume, 0, resume);

    const auto addLine = [this](MenuButtonType type, float y, const TapHandler& onTap) {
        return addButton(this, CMenuButton::create(type), scaleToScreen({496, y}), onTap);
    };
    addAt(this, CPropButton::create(PropButtonType::BigGift), scaleToScreen({492, 477}));
    addLine(MenuButtonType::Resume, 384, resume);
    m_pButtonMusic =
        addLine(MenuButtonType::Music, 301, {this, &CDialogPause::onTouchButtonCloseMusic});
    addLine(MenuButtonType::Leave, 218, leave);
    return true;
}

void CDialogPause::onTouchButtonCloseMusic() {
    CSoundFactory::setSettingBackgroundMusic(!CDataUser::getSettingMusic());
    m_pButtonMusic->refresh();
}
