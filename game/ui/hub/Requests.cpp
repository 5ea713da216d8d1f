/*
 * Connects requests on the event bus, and accepted confirm dialogs, to the code that carries them
 * out. A table pairs each event with a handler, which reads typed values from the payload and
 * calls a dragon rule or the economy once the values it needs are present. Accepted dialogs take a
 * second path, a switch on the dialog's type.
 */
#include "game/ui/hub/Requests.h"

#include "game/data/CDataAchiev.h"
#include "game/data/Global.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/hub/BattleRules.h"
#include "game/ui/hub/CEconomy.h"
#include "game/ui/hub/DragonRules.h"
#include "libQel/event/CSubscriptions.h"

#include <array>

namespace key = event::key;

namespace {

using Payload = const qel::CEventData*;

/// Pays for something for the dragon that `dragonKey` names, with what the payload says.
void onDragonRequest(Payload payload, const char* dragonKey, void (*rule)(DragonType, PayType)) {
    // Both values are optional, so a missing one stops the request before the rule runs. The rule
    // still has to check that they name a real dragon and a currency it takes.
    const auto dragon = readNumber<DragonType>(payload, dragonKey);
    const auto payType = readNumber<PayType>(payload, key::kPayType);
    if (dragon && payType)
        rule(*dragon, *payType);
}

void onUpgradeHeroStateLevel(CEconomy&, Payload payload) {
    onDragonRequest(payload, key::kHeroStateType, upGradeHeroStateLevel);
}

void onUpgradeHeroSkillLevel(CEconomy&, Payload payload) {
    onDragonRequest(payload, key::kHeroSkillType, upGradeHeroSkillLevel);
}

void onUpgradeHeroAdvanceLevel(CEconomy&, Payload payload) {
    onDragonRequest(payload, key::kHeroAdvanceType, upGradeHeroAdvanceLevel);
}

void onUnLockDragon(CEconomy&, Payload payload) {
    onDragonRequest(payload, key::kHeroUnlockType, unLockHero);
}

void onUpgradeMagic(CEconomy& economy, Payload payload) {
    const auto magic = readNumber<MagicType>(payload, key::kMagicType);
    const auto payType = readNumber<PayType>(payload, key::kPayType);
    const auto diamonds = readNumber(payload, key::kPayCount);
    // A nuclear request that carries a count goes to addNuclear; without the count it falls
    // through to the upgrade, like other magic. An empty optional compares unequal to a value, so
    // a missing magic type matches neither branch.
    if (magic == MagicType::Nuclear && payType && diamonds)
        CEconomy::addNuclear(*diamonds);
    else if (magic && payType)
        economy.upgradeMagic(*magic, *payType);
}

void onUnlockMagic(CEconomy& economy, Payload payload) {
    if (const auto slot = readNumber(payload, key::kMagicUnlockIndex))
        economy.offerMagicSlot(*slot);
}

void onUnlockLevel(CEconomy& economy, Payload payload) {
    const auto stars = readNumber(payload, key::kUnlockStar);
    const auto cups = readNumber(payload, key::kUnlockCup);
    if (stars && cups)
        economy.showLevelRequirement(*stars, *cups);
}

void onShopBuy(CEconomy& economy, Payload payload) {
    if (auto* entry = readObject<CDataShop>(payload, key::kBuyData))
        economy.buy(*entry);
}

void onAchiveReward(CEconomy&, Payload payload) {
    if (const auto* achievement = readObject<CDataAchiev>(payload, key::kAchievData))
        CEconomy::payReward(*achievement);
}

struct Request {
    const char* event;
    void (*handler)(CEconomy&, Payload);
};
// A new request needs a handler above and a row here, and the array size must be raised with it.
constexpr std::array<Request, 9> kRequests{{
    {event::kHeroStateUpgrade, onUpgradeHeroStateLevel},
    {event::kHeroSkillUpgrade, onUpgradeHeroSkillLevel},
    {event::kHeroAdvanceUpgrade, onUpgradeHeroAdvanceLevel},
    {event::kHeroUnlock, onUnLockDragon},
    {event::kUpgradeMagic, onUpgradeMagic},
    {event::kUnlockMagic, onUnlockMagic},
    {event::kUnlockLevel, onUnlockLevel},
    {event::kShopBuy, onShopBuy},
    {event::kAchievReward, onAchiveReward},
}};

void acceptGift(CEconomy& economy, GiftOffer gift) {
    // The offer has to be recorded first, because grantOffer takes no argument and works from what
    // Global holds.
    Global::sharedCenter()->m_iGiftPending = gift;
    economy.grantOffer();
}

} // namespace

void routeRequests(qel::CSubscriptions& subscriptions, CEconomy& economy) {
    // The lambda keeps references. The table's rows last as long as the program, but the economy
    // must stay alive until the subscriptions are cleared.
    for (const Request& request : kRequests)
        subscriptions.add(request.event, [&](Payload data) { request.handler(economy, data); });
}

void routeAcceptance(ConfirmDialogType type, const engine::Dictionary& data, CEconomy& economy) {
    // Runs a rule on one integer from the dialog's data, and does nothing if the key is absent.
    const auto apply = [&](void (*rule)(int), const char* argumentKey) {
        if (const std::optional<int> argument = data.getInt(argumentKey))
            rule(*argument);
    };
    switch (type) {
    case ConfirmDialogType::UnlockMagic:
        apply(CEconomy::unlockMagic, key::kConfirmMagicUnlockIndex);
        break;
    case ConfirmDialogType::UpgradeWithDiamonds:
        // The yes was given to a payment in diamonds, so the currency is fixed here and not read
        // from the data.
        if (const auto magic = readNumber<MagicType>(&data, key::kConfirmMagicType))
            economy.upgradeMagic(*magic, PayType::Diamonds);
        break;
    case ConfirmDialogType::NoNuclear:
        apply(fireNuclear, key::kConfirmPayDiamontCount);
        break;
    case ConfirmDialogType::NoNirvana:
        apply(fireNirvana, key::kConfirmPayDiamontCount);
        break;
    case ConfirmDialogType::Revive:
        apply(revive, key::kConfirmReviveDiamontCount);
        break;
    case ConfirmDialogType::BigGiftOffer:
        acceptGift(economy, GiftOffer::BigGift);
        break;
    case ConfirmDialogType::NuclearPackOffer:
        acceptGift(economy, GiftOffer::NuclearPack);
        break;
    default:
        break;
    }
}
