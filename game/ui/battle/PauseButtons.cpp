/*
 * Builds the pause menu's touchable sprites. A menu line keeps its type, so that `refresh` can
 * choose its label again, while a ribbon settles its picture and offer once, in `init`.
 */
#include "game/ui/battle/PauseButtons.h"

#include "game/data/CDataUser.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Placing.h"

namespace {

bool initTouchable(qel::CSprite& sprite, const char* frame) {
    if (!sprite.init(frame))
        return false;
    sprite.setTouchEnabled(true);
    sprite.setTouchMode(qel::TouchMode::Swallow);
    return true;
}

const char* labelOf(MenuButtonType type) {
    if (type == MenuButtonType::Music)
        return CDataUser::getSettingMusic() ? "ui_603.png" : "ui_617.png";
    // Whatever is neither Music nor Resume gets the Leave label.
    return type == MenuButtonType::Resume ? "ui_602.png" : "ui_605.png";
}

} // namespace

bool CMenuButton::init(MenuButtonType type) {
    if (!initTouchable(*this, "ui_601.png"))
        return false;
    // Kept for `refresh`, which has no other way to know which label to choose.
    m_eType = type;
    m_pLabel = addSprite(this, labelOf(type), pointIn(this));
    return true;
}

void CMenuButton::refresh() {
    m_pLabel->setDisplayFrameName(labelOf(m_eType));
}

bool CPropButton::init(PropButtonType type) {
    const bool isBigGift = type == PropButtonType::BigGift;
    // Any type but BigGift gets the nuclear pack's offer, and its picture below.
    const ConfirmDialogType offer =
        isBigGift ? ConfirmDialogType::BigGiftOffer : ConfirmDialogType::NuclearPackOffer;
    // The offer is captured by value, as the type is not stored and the local is gone by the time
    // of a touch.
    listenTouchEnded([this, offer](Node*, const engine::Touch& touch) {
        // Lifting the finger outside the ribbon asks for nothing.
        if (isTouchInside(touch))
            askToConfirm(offer);
    });
    return initTouchable(*this, isBigGift ? "ui_600.png" : "ui_604.png");
}
