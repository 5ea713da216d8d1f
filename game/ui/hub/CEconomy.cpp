/*
 * Carries out purchases in gold or diamonds and pays rewards, asking and reporting through the
 * dialog that the hub lends. A purchase takes its price first, and only then changes CDataUser and
 * fires a reload event. A shortage leads to the shop or, for an upgrade in gold, to a question
 * whose answer arrives at the hub. Offers take another path: buy keeps the entry and hands over to
 * grantOffer.
 */
#include "game/ui/hub/CEconomy.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/platform/CAnalytics.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Tables.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/hub/Purse.h"
#include "libQel/common/CString.h"

#include <array>

namespace key = event::key;

namespace {

/// An explosion's level follows that of the magic that sets it off.
struct LinkedMagic {
    MagicType magic;
    MagicType explosion;
};
constexpr std::array<LinkedMagic, 5> kLinkedMagic{{
    {MagicType::BlueShot, MagicType::FireBombExplosion},
    {MagicType::IceBomb, MagicType::IceBombExplosion},
    {MagicType::PoisonBomb, MagicType::PoisonBombExplosion},
    {MagicType::FireRain, MagicType::FireRainExplosion},
    {MagicType::Nuclear, MagicType::NuclearExplosion},
}};

constexpr float kLifePerEffectValue = 1000.0f;

// Expects the row of the level just reached. An ice bomb raised to level 4 takes its explosion to
// 4 as well, while a magic without a link raises no other. DragonLife also sets the base HP: an
// effect value of 2 gives 2000.
void raiseWhatFollows(const CDataMagic& row) {
    if (const LinkedMagic* link = findRow(kLinkedMagic, row.getType(), &LinkedMagic::magic))
        CDataUser::setMagicLevel(link->explosion, row.getLevel());
    if (row.getType() == MagicType::DragonLife)
        CDataUser::setHeroBaseHp(row.getEffectValue() * kLifePerEffectValue);
}

void ask(CDialogConfirm& dialog, ConfirmDialogType type, std::initializer_list<PayloadEntry> data) {
    qel::CEventData* payload = makePayload(data);
    // The type goes into the payload as well as to the dialog, because the hub's handler for a yes
    // reads it from the data and ignores an answer without one.
    payload->setInt(key::kConfirmType, static_cast<int>(type));
    dialog.show(type, payload);
}

} // namespace

void CEconomy::buy(CDataShop& entry) {
    if (entry.getPayType() == PayType::Offer) {
        // Must be set before the call, since grantOffer finds the entry only through this member.
        m_pPendingShopData = &entry;
        grantOffer();
        return;
    }
    if (entry.getPayType() != PayType::Diamonds)
        return;
    const int price = entry.getPayCount();
    // A shortage here asks the shop to switch to diamonds, where the magic rules below call
    // pushShop.
    if (!takePrice(PayType::Diamonds, price)) {
        qel::CEventBus::fireEvent(event::kShopSwitch,
                                  makePayload({{key::kShopSwitchType, BuyType::Diamonds}}));
        return;
    }
    CDataUser::plusGoldCount(entry.getTotalCount());
    // By now both the diamonds and the gold have changed, so one redraw can show both.
    qel::CEventBus::fireEvent(event::kReloadAsset);
    CAnalytics::spend("D_BUY_GOLD_" + std::to_string(price), 1, price);
    showGoods(entry);
}

void CEconomy::showGoods(CDataShop& entry) {
    m_dialog.show(ConfirmDialogType::GoodsAdded, makePayload(key::kBuyData, &entry));
}

void CEconomy::payReward(const CDataAchiev& achievement) {
    // Kept in a local variable because the tier found below points into it.
    const CDataAchiev::Tiers tiers = achievement.getTiers();
    // The claimed value is compared with the targets, not used as an index. If it equals none of
    // them, nothing is paid and no event is fired.
    const auto* tier = findRow(tiers, achievement.getmAchiveLeve(), &CDataAchiev::Tier::target);
    if (!tier)
        return;
    if (achievement.getmHortationType() == RewardType::Gold)
        CDataUser::plusGoldCount(tier->reward);
    else if (achievement.getmHortationType() == RewardType::Diamonds)
        CDataUser::plusDiamontCount(tier->reward);
    qel::CEventBus::fireEvent(event::kReloadAsset);
}

void CEconomy::showLevelRequirement(int stars, int cups) {
    ask(m_dialog, ConfirmDialogType::LevelLocked,
        {{key::kConfirmUnlockStar, stars}, {key::kConfirmUnlockCup, cups}});
}

void CEconomy::upgradeMagic(MagicType magic, PayType payType) {
    const bool isGold = payType == PayType::Gold;
    const CDataMagic* current = CDataApp::getDataMagic(magic, CDataUser::getMagicLevel(magic));
    // A row names the level after it and the cost of getting there. So the price comes from the
    // current row and the new level from the next one; without a next row there is nothing to buy.
    const CDataMagic* next =
        current ? CDataApp::getDataMagic(magic, current->getNextLevel()) : nullptr;
    if (!next || (!isGold && payType != PayType::Diamonds))
        return;

    const int price = isGold ? current->getNextCostGold() : current->getNextCostDiamont();
    if (pay(payType, price)) {
        CDataUser::setMagicLevel(magic, next->getLevel());
        const std::string item = qel::CString::intToKey(static_cast<int>(magic), next->getLevel());
        CAnalytics::spend((isGold ? "G_UPGRADE_" : "D_UPGRADE_") + item, 1, price);
        raiseWhatFollows(*next);
        qel::CEventBus::fireEvent(event::kReloadMagic);
    } else if (isGold) {
        // Nothing has been taken or changed at this point. The question carries the gold price
        // that was missed and the diamond price of the same step.
        ask(m_dialog, ConfirmDialogType::UpgradeWithDiamonds,
            {{key::kConfirmMagicType, magic},
             {key::kConfirmNotEnoughGoldCount, price},
             {key::kConfirmPayDiamontCount, current->getNextCostDiamont()}});
    } else {
        pushShop();
    }
}

void CEconomy::offerMagicSlot(int slot) {
    // Slot prices stand among the magic data under the type SlotPrice, with the slot number in
    // place of a level. A slot without a row brings up no question.
    if (const CDataMagic* row = CDataApp::getDataMagic(MagicType::SlotPrice, slot)) {
        ask(m_dialog, ConfirmDialogType::UnlockMagic,
            {{key::kConfirmMagicUnlockIndex, slot},
             {key::kConfirmPayDiamontCount, row->getNextCostDiamont()}});
    }
}

void CEconomy::unlockMagic(int slot) {
    // Looks the price up again, so the caller passes only the slot and the charge comes from the
    // data.
    const CDataMagic* row = CDataApp::getDataMagic(MagicType::SlotPrice, slot);
    if (!row || !pay(PayType::Diamonds, row->getNextCostDiamont())) {
        pushShop();
        return;
    }
    CDataUser::setMagicSelected(slot, kMagicSlotOpen);
    qel::CEventBus::fireEvent(event::kReloadMagic);
}

void CEconomy::addNuclear(int diamonds) {
    if (!pay(PayType::Diamonds, diamonds)) {
        pushShop();
        return;
    }
    // The whole sum is already paid and the division drops any remainder, so the sum should be a
    // multiple of kDiamondsPerCharge.
    const int bombs = diamonds / kDiamondsPerCharge;
    CDataUser::plusNuclearCount(bombs);
    qel::CEventBus::fireEvent(event::kReloadMagic);
    CAnalytics::spend("D_BUY_NUCLEAR", bombs, diamonds);
}
