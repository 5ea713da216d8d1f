/*
 * Builds a round button whose icon follows from its type, and works out where such buttons stand
 * in a row from the top right corner.
 */
#include "game/ui/widgets/CShareButton.h"

#include "game/ui/common/Buttons.h"

#include <array>

namespace {

/// By type. A type without an icon of its own shows the first.
const char* iconOf(ShareButtonType type) {
    constexpr std::array kIcons{"share_022.png", "share_023.png", "share_024.png", "share_025.png",
                                "share_026.png", "share_027.png", "share_028.png", "share_100.png",
                                "ui_036.png",    "ui_618.png"};
    // Types count from 1, so `Close` (10) takes slot 9. A type of 0 would wrap round to the
    // largest `size_t`, fail the bounds test and take slot 0.
    const auto index = static_cast<std::size_t>(type) - 1;
    return kIcons[index < kIcons.size() ? index : 0];
}

} // namespace

bool CShareButton::init(ShareButtonType type) {
    if (!initButton(*this, {"share_020.png", "share_021.png", "", kSoftButton}))
        return false;
    m_eType = type;
    addSprite(this, iconOf(type), pointIn(this));
    return true;
}

engine::Vec2 CShareButton::cornerPlace(int index) {
    constexpr engine::Vec2 kCorner{900, 601};
    // Each index moves 102 to the left: index 1 gives (798, 601) before scaling.
    constexpr engine::Vec2 kStep{-102, 0};
    return scaleToScreen(kCorner + kStep * static_cast<float>(index));
}
