/*
 * Draws a menu line as a background sprite with a label sprite in it. Whenever the type is set or
 * `refresh` is called, the label's frame is chosen anew.
 */
#include "game/ui/battle/CMenuButton.h"

#include "game/data/CDataUser.h"
#include "game/ui/common/Buttons.h"

namespace {

const char* labelOf(MenuButtonType type) {
    switch (type) {
    case MenuButtonType::Resume:
        return "ui_602.png";
    case MenuButtonType::Music:
        // Read at each call, so a changed setting shows only after the next `refresh`.
        return CDataUser::getSettingMusic() ? "ui_603.png" : "ui_617.png";
    case MenuButtonType::Leave:
        return "ui_605.png";
    }
    return "";
}

} // namespace

bool CMenuButton::init(MenuButtonType type) {
    if (!CSprite::init("ui_601.png"))
        return false;
    swallowTouches(*this);
    // Has to exist before `setType`, which writes the frame into it.
    m_pLabel = addSprite(this, "", pointIn(this));
    setType(type);
    return true;
}

void CMenuButton::setType(MenuButtonType type) {
    m_eType = type;
    refresh();
}

void CMenuButton::refresh() {
    m_pLabel->setDisplayFrameName(labelOf(m_eType));
}
