/*
 * Turns diamonds into a revive, a bomb or a dragon's skill during a battle. Each rule pays first,
 * and only then changes counts and reaches the battle through events. If the payment fails, it
 * records the wish in Global and opens the shop. The two purchases share one record; the revive
 * has a flag of its own.
 */
#include "game/ui/hub/BattleRules.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/data/WayPoints.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/hub/Purse.h"
#include "libQel/common/CPoint.h"
#include "libQel/common/Screen.h"

namespace {

constexpr int kMaxRevives = 3;
/// The first revive costs this, the second twice as much, and so on.
constexpr int kReviveDiamonds = 10;

void announceAndFire(MagicType magic, engine::Vec2 target) {
    qel::CEventBus::fireEvent(event::kReloadMagic);
    qel::CEventData* payload = makePayload(event::key::kTargetPoint, qel::CPoint::create(target));
    if (magic != MagicType::None)
        payload->setInt(event::key::kMagicType, static_cast<int>(magic));
    qel::CEventBus::fireEvent(event::kGameFireMagic, payload);
}

bool payOrMakeDetour(int diamonds, ShopDetour detour) {
    if (pay(PayType::Diamonds, diamonds))
        return true;
    // The first shortage keeps its record. A second one, even for the other purchase, neither
    // overwrites it nor opens another shop.
    ShopDetour& recorded = Global::sharedCenter()->m_iShopDetour;
    if (recorded == ShopDetour::None) {
        recorded = detour;
        pushShop();
    }
    return false;
}

} // namespace

std::optional<int> getRevivePrice() {
    // Holds the number of the next revive, not of those done: 1, 2 and 3 give 10, 20 and 30
    // diamonds, and 4 gives nothing.
    const int count = Global::sharedCenter()->m_iReviveCount;
    return count > kMaxRevives ? std::nullopt : std::optional(count * kReviveDiamonds);
}

void revive(int diamonds) {
    Global* global = Global::sharedCenter();
    // The limit is tested before paying, so a revive beyond it takes no diamonds.
    if (!getRevivePrice() || !pay(PayType::Diamonds, diamonds)) {
        if (!std::exchange(global->m_bRevivePending, true))
            pushShop();
        return;
    }
    announceAndFire(MagicType::ReviveBlast, scaleToScreen(kDragonDesignPosition));
    qel::CEventBus::fireEvent(event::kGameResetDragon);
    ++global->m_iReviveCount;
}

void fireNuclear(int diamonds) {
    if (!payOrMakeDetour(diamonds, ShopDetour::Nuclear))
        return;
    // Added before the events go out, so that a redraw on kReloadMagic finds the new count.
    CDataUser::plusNuclearCount(diamonds / kDiamondsPerCharge);
    announceAndFire(MagicType::Nuclear, PointCenter);
}

void fireNirvana(int diamonds) {
    if (!payOrMakeDetour(diamonds, ShopDetour::Nirvana))
        return;
    // Read once, so that the charges and the skill belong to the same dragon.
    const DragonId dragon = CDataUser::getCurrentDragon();
    CDataUser::plusNirvanaCount(dragon, diamonds / kDiamondsPerCharge);
    announceAndFire(skillOf(dragon), PointCenter);
}
