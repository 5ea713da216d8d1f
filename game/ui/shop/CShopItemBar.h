#pragma once

#include "game/data/CDataShop.h"
#include "libQel/base/CSprite.h"

/// One card in the shop: what an entry gives, and the button that asks the scene to buy it. The
/// card of an entry that does not exist is blank.
class CShopItemBar : public qel::CSprite {
public:
    static CShopItemBar* create(BuyType type, int index) {
        return engine::create<CShopItemBar>(type, index);
    }
    bool init(BuyType type, int index);

    BuyType getType() const { return m_eType; }
    int getIndex() const { return m_iIndex; }

    void onEnter() override;
    /// Reads the entry again.
    void reload();

private:
    void addCurrency();
    void addPack();
    void addBonusBadge(engine::Vec2 place);
    void addPriceButton(engine::Vec2 place);
    void onTouchButtonBuy();

    BuyType m_eType = BuyType::Gold;
    int m_iIndex = 0;
    engine::Ptr<CDataShop> m_pEntry;
};
