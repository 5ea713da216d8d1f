#pragma once

#include "engine/core/Object.h"
#include "game/data/ShopCodes.h"

/// One entry of the shop: its goods and its price.
class CDataShop : public engine::Object {
public:
    static CDataShop* create(BuyType buyType, int buyCount, int giveCount, PayType payType,
                             int payCount);
    bool init(BuyType buyType, int buyCount, int giveCount, PayType payType, int payCount);

    BuyType getBuyType() const { return m_eBuyType; }
    void setBuyType(BuyType value) { m_eBuyType = value; }
    /// The amount of the goods or, for a pack, its PackCode.
    int getBuyCount() const { return m_iBuyCount; }
    void setBuyCount(int value) { m_iBuyCount = value; }
    /// The bonus on top of the amount.
    int getGiveCount() const { return m_iGiveCount; }
    void setGiveCount(int value) { m_iGiveCount = value; }
    int getTotalCount() const { return m_iBuyCount + m_iGiveCount; }
    PayType getPayType() const { return m_ePayType; }
    void setPayType(PayType value) { m_ePayType = value; }
    int getPayCount() const { return m_iPayCount; }
    void setPayCount(int value) { m_iPayCount = value; }

private:
    BuyType m_eBuyType = BuyType::Diamonds;
    int m_iBuyCount = 0;
    int m_iGiveCount = 0;
    PayType m_ePayType = PayType::Offer;
    int m_iPayCount = 0;
};
