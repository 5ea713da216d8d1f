/*
 * Builds what every such menu scene has in common and resets it each time the scene is entered.
 * `init` makes the pieces once. `onEnter` then starts the dimming and clears what the last visit
 * left, since a kept scene is entered again without a new `init`. Both ways back end in
 * `onTouchButtonBack`.
 */
#include "game/ui/menu/CSceneMenu.h"

#include "engine/scene/Director.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/menu/CMenuBackdrop.h"
#include "game/ui/menu/Scenery.h"
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CShareButton.h"

namespace {

constexpr engine::Vec2 kSunPlace{794.0f, 276.0f};

} // namespace

bool CSceneMenu::init() {
    if (!CSceneBase::init())
        return false;
    listenClickKeyBack(this, &CSceneMenu::onClickKeyBack);
    m_pBackdrop = addAt(this, CMenuBackdrop::create(kSunPlace));
    m_pDimmer = addDimmer(this);
    addAt(this, CAssetBar::create(), CAssetBar::cornerPlace());
    m_pBackButton = addButton(this, CShareButton::create(ShareButtonType::Back),
                              CShareButton::cornerPlace(), onTouchButtonBack);
    return true;
}

void CSceneMenu::onEnter() {
    CSceneBase::onEnter();
    m_pDimmer->show();
    // The last visit ended with the button still swollen, or with the back key over a notice.
    m_pBackButton->setScale(1.0f);
    getDialogConfirm()->hide();
}

void CSceneMenu::onClickKeyBack() {
    // An override of `onClickKeyBack` governs the key only, because the button is bound straight
    // to `onTouchButtonBack`.
    onTouchButtonBack();
}

void CSceneMenu::onTouchButtonBack() {
    engine::Director::get().popScene();
}
