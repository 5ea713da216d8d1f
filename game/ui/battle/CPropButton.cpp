/*
 * Ties each ribbon type to its picture and its offer through one table. `setType` takes the
 * picture from it, and a finished touch looks up the offer for the type held at that moment.
 */
#include "game/ui/battle/CPropButton.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Tables.h"

namespace {

struct Ribbon {
    PropButtonType type;
    const char* frame;
    ConfirmDialogType offer;
};
constexpr Ribbon kRibbons[] = {
    {PropButtonType::BigGift, "ui_600.png", ConfirmDialogType::BigGiftOffer},
    {PropButtonType::NuclearPack, "ui_604.png", ConfirmDialogType::NuclearPackOffer},
};

} // namespace

bool CPropButton::init(PropButtonType type) {
    if (!CSprite::init())
        return false;
    swallowTouches(*this);
    listenTouchEnded(this, &CPropButton::onTouchEnded);
    setType(type);
    return true;
}

void CPropButton::setType(PropButtonType type) {
    m_eType = type;
    // A type without a row leaves the picture as it was.
    if (const Ribbon* ribbon = findRow(kRibbons, type, &Ribbon::type))
        setDisplayFrameName(ribbon->frame);
}

void CPropButton::onTouchEnded(const qel::CSprite*, const engine::Touch& touch) {
    const Ribbon* ribbon = findRow(kRibbons, m_eType, &Ribbon::type);
    // A finger that slides off before lifting cancels the tap.
    if (ribbon && isTouchInside(touch))
        askToConfirm(ribbon->offer);
}
