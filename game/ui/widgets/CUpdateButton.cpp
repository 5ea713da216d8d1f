/*
 * Draws a button that shows either a price with its currency icon or a title for a free offer. The
 * setters store their value and call `refresh`, which works out the whole look again from
 * `m_eType` and `m_iValue`, so nothing of the former type lingers.
 */
#include "game/ui/widgets/CUpdateButton.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/common/Tables.h"

#include <array>

namespace {

constexpr const char* kGreenFrame = "share_138.png";
constexpr const char* kVioletFrame = "share_140.png";
constexpr float kEssenceScale = 0.4f;

struct Currency {
    UpdateButtonType type;
    const char* icon;
    float iconScale;
};

// `Offer` has no row on purpose: the lookup then finds nothing, and `refresh` hides the icon.
constexpr std::array<Currency, 6> kCurrencies{{
    {UpdateButtonType::Gold, "share_017.png", 1.0f},
    {UpdateButtonType::Diamonds, "share_018.png", 1.0f},
    {UpdateButtonType::RedEssence, "red.png", kEssenceScale},
    {UpdateButtonType::BlueEssence, "blue.png", kEssenceScale},
    {UpdateButtonType::GreenEssence, "green.png", kEssenceScale},
    {UpdateButtonType::BlackEssence, "ui_405.png", kEssenceScale},
}};

} // namespace

bool CUpdateButton::init(UpdateButtonType type, int value) {
    if (!initButton(*this, {kGreenFrame, "", "", kSilentButton}))
        return false;
    m_eType = type;
    m_iValue = value;
    // Icon and label must exist before `refresh`, which uses both unchecked. The icon's frame is
    // empty until then.
    m_pIcon = addSprite(this, "", {37, 26});
    m_pLabel = addLabel(this, "font/num_button.fnt", {60, 18}, kAnchorLeft);
    refresh();
    return true;
}

void CUpdateButton::setType(UpdateButtonType type) {
    m_eType = type;
    refresh();
}

void CUpdateButton::setValue(int value) {
    m_iValue = value;
    refresh();
}

void CUpdateButton::refresh() {
    const Currency* currency = findRow(kCurrencies, m_eType, &Currency::type);
    m_pIcon->setVisible(currency != nullptr);
    if (currency) {
        m_pIcon->setDisplayFrameName(currency->icon);
        m_pIcon->setScale(currency->iconScale);
    }

    const bool isOffer = m_eType == UpdateButtonType::Offer;
    setNormalSpriteFrameName(m_eType == UpdateButtonType::Diamonds ? kVioletFrame : kGreenFrame);
    setTitleSpriteFrameName(isOffer ? kClaimTitle : "");
    // The value is kept while an offer hides it, so going back to a currency shows the price
    // again.
    m_pLabel->setText(isOffer ? "" : std::to_string(m_iValue));
}
