/*
 * Fills a shop entry with goods and price; the bonus is stored apart from the amount, so 100 with
 * 20 extra totals 120 on request.
 */
#include "game/data/CDataShop.h"

CDataShop* CDataShop::create(BuyType buyType, int buyCount, int giveCount, PayType payType,
                             int payCount) {
    return engine::create<CDataShop>(buyType, buyCount, giveCount, payType, payCount);
}

bool CDataShop::init(BuyType buyType, int buyCount, int giveCount, PayType payType, int payCount) {
    m_eBuyType = buyType;
    m_iBuyCount = buyCount;
    m_iGiveCount = giveCount;
    m_ePayType = payType;
    m_iPayCount = payCount;
    return true;
}
