#pragma once

#include "engine/core/Ptr.h"
#include "game/data/CDataShop.h"
#include "game/data/MagicType.h"

class CDataAchiev;
class CDialogConfirm;

/// The rules of the shop, of offers, of rewards and of buying magic; DragonRules.h and
/// BattleRules.h hold the others. A rule changes `CDataUser` and fires the events that redraw what
/// it changed. One that cannot be paid takes nothing. Each hub has its own, and lends it the dialog
/// in which it asks and reports.
class CEconomy {
public:
    explicit CEconomy(CDialogConfirm& dialog) : m_dialog(dialog) {}

    /// An entry of the shop: gold for diamonds, or an offer.
    void buy(CDataShop& entry);
    /// Hands over whatever is recorded as pending in `Global`, and the last offer of the shop.
    void grantOffer();
    /// Pays the tier whose target the record names as claimed.
    static void payReward(const CDataAchiev& achievement);
    /// Tells the player what a locked level takes.
    void showLevelRequirement(int stars, int cups);

    /// Short of gold, it offers to take diamonds instead.
    void upgradeMagic(MagicType magic, PayType payType);
    /// Names the price of a magic slot; a yes leads to `unlockMagic`.
    void offerMagicSlot(int slot);
    static void unlockMagic(int slot);
    static void addNuclear(int diamonds);

private:
    void grantGift();
    void grantShopEntry(CDataShop& entry);
    void showGoods(CDataShop& entry);

    CDialogConfirm& m_dialog;
    engine::Ptr<CDataShop> m_pPendingShopData;
};
