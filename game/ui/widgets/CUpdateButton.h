#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/data/ShopCodes.h"
#include "libQel/widget/CButton.h"

/// What the price on a button is counted in.
enum class UpdateButtonType : int {
    Gold = 1,
    Diamonds = 2,
    /// Free: the button says "Claim" in place of a price.
    Offer = 3,
    RedEssence = 4,
    BlueEssence = 5,
    GreenEssence = 6,
    BlackEssence = 7,
};

/// The look of a button for an offer, or for a price in gold or diamonds.
constexpr UpdateButtonType buttonTypeFor(PayType payType) {
    if (payType == PayType::Offer)
        return UpdateButtonType::Offer;
    return payType == PayType::Diamonds ? UpdateButtonType::Diamonds : UpdateButtonType::Gold;
}

/// A button that shows a price and its currency. Paying is up to whoever listens to it.
class CUpdateButton : public qel::CButton {
public:
    static CUpdateButton* create(UpdateButtonType type, int value) {
        return engine::create<CUpdateButton>(type, value);
    }
    bool init(UpdateButtonType type, int value);

    UpdateButtonType getType() const { return m_eType; }
    void setType(UpdateButtonType type);
    int getValue() const { return m_iValue; }
    void setValue(int value);

private:
    void refresh();

    UpdateButtonType m_eType = UpdateButtonType::Gold;
    int m_iValue = 0;
    qel::CSprite* m_pIcon = nullptr;
    engine::BitmapLabel* m_pLabel = nullptr;
};
