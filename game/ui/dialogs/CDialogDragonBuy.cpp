/*
 * Offers a pack for the dragon selected in `Global`, with a picture found by dragon type in a
 * small table. `show` settles the picture before the dialog opens; the claim button raises a flag
 * in `Global` and then asks for the grant. The selection is read afresh both times, not remembered
 * from the showing.
 */
#include "game/ui/dialogs/CDialogDragonBuy.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/common/Tables.h"

#include <array>

namespace {

struct DragonOffer {
    DragonType dragon;
    const char* picture;
    engine::Vec2 position;
};
constexpr std::array<DragonOffer, 2> kDragonOffers{{
    {DragonType::Green, "ui_646.png", {225, 190}},
    {DragonType::Black, "ui_647.png", {220, 210}},
}};

/// Null for a dragon that has none.
const DragonOffer* offerForSelectedDragon() {
    const DragonType selected = Global::sharedCenter()->m_iSelectedDragonType;
    return findRow(kDragonOffers, selected, &DragonOffer::dragon);
}

} // namespace

bool CDialogDragonBuy::init() {
    if (!COfferDialog::init("share_128.png", kMiddleHeight))
        return false;
    addSprite(this, "ui_645.png", {225, 340});
    m_pOfferPicture = addSprite(this, "");
    addButton(this, greenButton(kClaimTitle), {230, 55},
              {this, &CDialogDragonBuy::onTouchButtonOk});
    addCloseButton({440, 340});
    return true;
}

void CDialogDragonBuy::show() {
    onJudgeType();
    COfferDialog::show();
}

void CDialogDragonBuy::onJudgeType() {
    // A dragon without a row leaves the picture and its place as they were.
    if (const DragonOffer* offer = offerForSelectedDragon()) {
        m_pOfferPicture->setDisplayFrameName(offer->picture);
        m_pOfferPicture->setPosition(offer->position);
    }
}

void CDialogDragonBuy::onTouchButtonOk() {
    // With no offer for the current selection, a tap neither raises the flag nor asks for a grant.
    if (!offerForSelectedDragon())
        return;
    Global::sharedCenter()->m_bDragonBuyPending = true;
    grantOffer();
}
