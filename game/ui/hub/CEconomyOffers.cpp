// The part of CEconomy that hands out what costs nothing.

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/hub/CEconomy.h"
#include "game/ui/hub/DragonRules.h"
#include "game/ui/hub/Packs.h"
#include "libQel/common/CRandom.h"

#include <array>

namespace {

// What one grant hands out. Fields left out of an initializer are zero, so each entry names only
// what it holds.
struct Goods {
    int gold = 0;
    int diamonds = 0;
    int bombs = 0;
};

constexpr Goods kBigGift{.gold = 50000, .diamonds = 50, .bombs = 5};
constexpr Goods kDiamondBag{.diamonds = 180};
constexpr int kAdvancePointsPerPack = 15;

/// By GiftOffer.
constexpr std::array kGifts{Goods{}, kBigGift, Goods{.bombs = 5}, Goods{.gold = 10000, .bombs = 4},
                            Goods{.gold = 20000, .diamonds = 120}};

// Adds all three amounts, zeros included, and fires no event; the redraw is up to the calling
// code.
void give(const Goods& goods) {
    CDataUser::plusGoldCount(goods.gold);
    CDataUser::plusDiamontCount(goods.diamonds);
    CDataUser::plusNuclearCount(goods.bombs);
}

/// Exactly what the selected dragon costs, if it is paid in diamonds.
void grantDragonDiamonds(DragonType selected) {
    const UnlockPrice price = unlockPriceOf(toDragonId(selected));
    // A dragon with a price in another currency yields no diamonds, but the reload events below go
    // out either way.
    if (price.currency == PayType::Diamonds)
        give({.diamonds = price.amount});
    fireEvents({event::kReloadAsset, event::kGameReloadNewUi, event::kGameGotoNewUi,
                event::kHeroReloadLock});
}

void grantHighestLevels(Global& global) {
    // Takes the recorded dragon and clears the record in one step. It runs only under a flag that
    // was set, so a call with nothing pending leaves the record alone.
    const auto takeDragon = [&] {
        return toDragonId(std::exchange(global.m_iMaxDragonType, DragonType::None));
    };
    if (std::exchange(global.m_bStateMaxPending, false))
        CDataUser::setHeroLevel(takeDragon(), kMaxHeroLevel);
    if (std::exchange(global.m_bSkillMaxPending, false))
        CDataUser::setSkillLevel(takeDragon(), kMaxSkillLevel);
}

void grantPack(PackCode pack) {
    if (pack == PackCode::BigGift) {
        give(kBigGift);
        return;
    }
    DragonId dragon = dragonOfPack(pack);
    // The pack code does not say which dragon it will be, so the one drawn replaces the result
    // above and is noted in Global.
    if (pack == PackCode::RandomAdvancePoints) {
        dragon = kDragons.at(qel::CRandom::get(static_cast<int>(kDragons.size())));
        Global::sharedCenter()->m_iRandomDragon = dragon;
    }
    CDataUser::plusAdvanceNumber(dragon, kAdvancePointsPerPack);
}

} // namespace

// Works through the records in a fixed order: the dragon's diamonds, a gift, highest levels, a
// bag, the shop entry. The requests in Global are cleared as they are read, so each is granted
// once. A gift, or a bag with goods, ends the call early, and whatever comes after it in that
// order waits for a later call.
void CEconomy::grantOffer() {
    Global& global = *Global::sharedCenter();
    if (std::exchange(global.m_bDragonBuyPending, false))
        grantDragonDiamonds(global.m_iSelectedDragonType);
    if (global.m_iGiftPending != GiftOffer::None) {
        grantGift();
        return;
    }
    grantHighestLevels(global);

    const BagOffer bag = std::exchange(global.m_iBagPending, BagOffer::None);
    if (bag == BagOffer::BigGift || bag == BagOffer::Diamonds) {
        give(bag == BagOffer::BigGift ? kBigGift : kDiamondBag);
        fireEvents({event::kReloadAsset, event::kReloadMagic});
        return;
    }
    // Unlike the other bags this one does not return, so the hero reloads below follow the new
    // points.
    if (bag == BagOffer::RedAdvancePoints)
        grantPack(PackCode::RedAdvancePoints);

    fireHeroReloads();
    if (m_pPendingShopData)
        grantShopEntry(*m_pPendingShopData);
}

void CEconomy::grantGift() {
    const GiftOffer gift = std::exchange(Global::sharedCenter()->m_iGiftPending, GiftOffer::None);
    // The value of the enum is the row, and at() throws for one past the end. Row 2 holds 5 bombs
    // and nothing else, so it fires kReloadMagic but not kReloadAsset.
    const Goods& goods = kGifts.at(static_cast<std::size_t>(gift));
    give(goods);
    if (goods.gold > 0 || goods.diamonds > 0)
        qel::CEventBus::fireEvent(event::kReloadAsset);
    if (goods.bombs > 0)
        qel::CEventBus::fireEvent(event::kReloadMagic);
    m_dialog.show(ConfirmDialogType::GiftGranted, makePayload({{event::key::kShowResult, 0}}));
}

void CEconomy::grantShopEntry(CDataShop& entry) {
    const int total = entry.getTotalCount();
    switch (entry.getBuyType()) {
    case BuyType::Gold:
        give({.gold = total});
        break;
    case BuyType::Diamonds:
        give({.diamonds = total});
        break;
    case BuyType::Pack:
        // For a pack the buy count is not an amount but the code that tells which pack it is.
        grantPack(PackCode{entry.getBuyCount()});
        break;
    }
    qel::CEventBus::fireEvent(event::kReloadAsset);
    fireHeroReloads();
    showGoods(entry);
}
