/*
 * Supplies what the offer boards share: the entry at a chosen height, a claim button and a close
 * button. A claim travels through `Global` to the hub of the scene.
 */
#include "game/ui/dialogs/COfferDialog.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/hub/CSceneBase.h"

bool COfferDialog::init(const std::string& frame, float height) {
    return CGameDialog::init(frame, Rank::Top, dropIn(height));
}

void COfferDialog::addClaimButton(GiftOffer gift, engine::Vec2 position) {
    addButton(this, greenButton(kClaimTitle), position, [this, gift] {
        // Recorded first, because the grant call passes on only the dialog and not the gift.
        Global::sharedCenter()->m_iGiftPending = gift;
        grantOffer();
        doClose();
    });
}

void COfferDialog::addCloseButton(engine::Vec2 position) {
    addButton(this, {"ui_618.png", "ui_619.png"}, position, {this, &COfferDialog::doClose});
}

void COfferDialog::grantOffer() const {
    CSceneBase::grantOfferFor(*this);
}
