/*
 * Sells dragons and their levels. Each rule turns the dragon's type into its id, drops the request
 * if the dragon, its state or the currency rules it out, then takes the price, stores the new
 * state and fires reload events. The price goes before anything is granted, and the events come
 * last so that listeners read the stored result.
 */
#include "game/ui/hub/DragonRules.h"

#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/hub/Purse.h"

namespace {

bool payOrVisitShop(PayType currency, int price) {
    if (pay(currency, price))
        return true;
    pushShop(shopPageFor(currency));
    return false;
}

} // namespace

void unLockHero(DragonType type, PayType payType) {
    const DragonId dragon = toDragonId(type);
    // The price may be looked up before the dragon is checked, because unlockPriceOf falls back to
    // its first entry for an id that is no dragon.
    const UnlockPrice price = unlockPriceOf(dragon);
    if (!isDragon(dragon) || CDataUser::isOwned(dragon) || payType != price.currency)
        return;
    // Uses takePrice and not pay, because kReloadAsset goes out below, once the dragon is owned as
    // well.
    if (!takePrice(payType, price.amount)) {
        pushShop(shopPageFor(payType));
        return;
    }
    CDataUser::setOwned(dragon, true);
    fireEvents({event::kGameReloadNewUi, event::kReloadAsset});
    fireHeroReloads();
}

void upGradeHeroStateLevel(DragonType type, PayType payType) {
    const DragonId dragon = toDragonId(type);
    const int level = CDataUser::getHeroLevel(dragon);
    if (!isDragon(dragon) || level >= kMaxHeroLevel || payType != PayType::Gold)
        return;
    if (!payOrVisitShop(payType, Global::countHeroStateCoin(type, level + 1)))
        return;
    CDataUser::setHeroLevel(dragon, level + 1);
    qel::CEventBus::fireEvent(event::kReloadHeroState);
}

void upGradeHeroSkillLevel(DragonType type, PayType payType) {
    const DragonId dragon = toDragonId(type);
    const int level = CDataUser::getSkillLevel(dragon);
    const bool takesCurrency = payType == PayType::Gold || payType == PayType::Diamonds;
    if (!isDragon(dragon) || level >= kMaxSkillLevel || !takesCurrency)
        return;
    if (!payOrVisitShop(payType, Global::countHeroSkillCoin(type, level + 1)))
        return;
    CDataUser::setSkillLevel(dragon, level + 1);
    qel::CEventBus::fireEvent(event::kReloadHeroSkill);
}

void upGradeHeroAdvanceLevel(DragonType type, PayType payType) {
    const DragonId dragon = toDragonId(type);
    const int level = CDataUser::getAdvancedLevel(dragon);
    if (!isDragon(dragon) || level >= kMaxAdvancedLevel || payType != PayType::AdvancePoints)
        return;
    const int points = CDataUser::getAdvanceNumber(dragon);
    const int price = Global::countHeroAdvanceCoin(type, level);
    // Advance points are counted per dragon and takePrice refuses them, so this rule compares and
    // subtracts by itself.
    if (points < price) {
        pushShop(shopPageFor(payType));
        return;
    }
    CDataUser::minusAdvanceCount(type, points, price);
    CDataUser::setAdvancedLevel(dragon, level + 1);
    fireEvents({event::kReloadHeroState, event::kReloadHeroAdvance});
}
