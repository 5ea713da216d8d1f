#include "game/ui/hub/CEconomy.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/platform/CAnalytics.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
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

void raiseMagic(const CDataMagic& row) {
    CDataUser::setMagicLevel(row.getType(), row.getLevel());
    const auto link = std::ranges::find(kLinkedMagic, row.getType(), &LinkedMagic::magic);
    if (link != kLinkedMagic.end())
        CDataUser::setMagicLevel(link->explosion, row.getLevel());
    if (row.getType() == MagicType::DragonLife)
        CDataUser::setHeroBaseHp(row.getEffectValue() * kLifePerEffectValue);
}

void ask(CDialogConfirm& dialog, ConfirmDialogType type, std::initializer_list<PayloadEntry> data) {
    qel::CEventData* payload = makePayload(data);
    payload->setInt(key::kConfirmType, static_cast<int>(type));
    dialog.show(type, payload);
}

} // namespace

void CEconomy::buy(CDataShop& entry) {
    if (entry.getPayType() == PayType::Offer) {
        m_pPendingShopData = &entry;
        grantOffer();
        return;
    }
    if (entry.getPayType() != PayType::Diamonds)
        return;
    const int price = entry.getPayCount();
    if (!takePrice(PayType::Diamonds, price)) {
        qel::CEventBus::fireEvent(event::kShopSwitch,
                                  makePayload({{key::kShopSwitchType, BuyType::Diamonds}}));
        return;
    }
    CDataUser::plusGoldCount(entry.getBuyCount() + entry.getGiveCount());
    qel::CEventBus::fireEvent(event::kReloadAsset);
    CAnalytics::spend("D_BUY_GOLD_" + std::to_string(price), 1, price);
    showGoods(entry);
}

void CEconomy::showGoods(CDataShop& entry) {
    engine::Dictionary* data = engine::Dictionary::create();
    data->set(key::kBuyData, &entry);
    m_dialog.show(ConfirmDialogType::GoodsAdded, data);
}

void CEconomy::payReward(const CDataAchiev& achievement) {
    struct Tier {
        int target;
        int reward;
    };
    const std::array<Tier, kAchievTierCount> tiers{{
        {achievement.getmAchiveLeve1(), achievement.getmHortationleve1()},
        {achievement.getmAchiveLeve2(), achievement.getmHortationleve2()},
        {achievement.getmAchiveLeve3(), achievement.getmHortationleve3()},
    }};
    const auto tier = std::ranges::find(tiers, achievement.getmAchiveLeve(), &Tier::target);
    if (tier == tiers.end())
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
    const CDataMagic* next =
        current ? CDataApp::getDataMagic(magic, current->getNextLevel()) : nullptr;
    if (!next || (!isGold && payType != PayType::Diamonds))
        return;

    const int price = isGold ? current->getNextCostGold() : current->getNextCostDiamont();
    if (takePrice(payType, price)) {
        raiseMagic(*next);
        const std::string item = qel::CString::intToKey(static_cast<int>(magic), next->getLevel());
        CAnalytics::spend((isGold ? "G_UPGRADE_" : "D_UPGRADE_") + item, 1, price);
        fireEvents({event::kReloadAsset, event::kReloadMagic});
    } else if (isGold) {
        ask(m_dialog, ConfirmDialogType::UpgradeWithDiamonds,
            {{key::kConfirmMagicType, magic},
             {key::kConfirmNotEnoughGoldCount, price},
             {key::kConfirmPayDiamontCount, current->getNextCostDiamont()}});
    } else {
        pushShop();
    }
}

void CEconomy::offerMagicSlot(int slot) {
    if (const CDataMagic* row = CDataApp::getDataMagic(MagicType::SlotPrice, slot)) {
        ask(m_dialog, ConfirmDialogType::UnlockMagic,
            {{key::kConfirmMagicUnlockIndex, slot},
             {key::kConfirmPayDiamontCount, row->getNextCostDiamont()}});
    }
}

void CEconomy::unlockMagic(int slot) {
    const CDataMagic* row = CDataApp::getDataMagic(MagicType::SlotPrice, slot);
    if (!row || !takePrice(PayType::Diamonds, row->getNextCostDiamont())) {
        pushShop();
        return;
    }
    CDataUser::setMagicSelected(slot, kMagicSlotOpen);
    fireEvents({event::kReloadAsset, event::kReloadMagic});
}

void CEconomy::addNuclear(int diamonds) {
    if (!takePrice(PayType::Diamonds, diamonds)) {
        pushShop();
        return;
    }
    const int bombs = diamonds / kDiamondsPerCharge;
    CDataUser::plusNuclearCount(bombs);
    fireEvents({event::kReloadAsset, event::kReloadMagic});
    CAnalytics::spend("D_BUY_NUCLEAR", bombs, diamonds);
}
