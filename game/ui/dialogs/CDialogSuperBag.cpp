/*
 * Puts one claim button per table row on a single board. A tap records that row's offer in
 * `Global` and has it granted, so a new column needs only a row here and its place in the picture.
 */
#include "game/ui/dialogs/CDialogSuperBag.h"

#include "game/ui/common/Buttons.h"

#include <array>

namespace {

struct BagColumn {
    BagOffer offer;
    engine::Vec2 buttonPosition;
};
constexpr std::array<BagColumn, 3> kBagColumns{{
    {BagOffer::BigGift, {202, 90}},
    {BagOffer::RedAdvancePoints, {432, 90}},
    {BagOffer::Diamonds, {647, 90}},
}};

} // namespace

bool CDialogSuperBag::init() {
    if (!COfferDialog::init("ui_628.png", kMiddleHeight))
        return false;
    for (const BagColumn& column : kBagColumns) {
        // The column is captured by value, as the handler runs long after the loop has ended.
        addButton(this, greenButton("share_271.png"), column.buttonPosition, [this, column] {
            Global::sharedCenter()->m_iBagPending = column.offer;
            grantOffer();
        });
    }
    addCloseButton({823, 465});
    return true;
}
