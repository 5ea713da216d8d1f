/*
 * Plays the campaign one battle at a time: claim rewards, shop, choose a level, fight, return to
 * the map, count the attempt. Shopping works on a single wish, worked out afresh from the player's
 * saved data after each purchase. The attempt counts steer the choice of level whenever the next
 * one is still closed for want of stars or cups.
 */
#include "tools/playtest/campaign/Career.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/hub/DragonRules.h"
#include "tools/playtest/campaign/Menus.h"

#include <stdexcept>

namespace playtest {
namespace {

/// Kept back for the first shots of the next battle.
constexpr int kGoldInReserve = 100;
/// With the red dragon this far, the player starts to save for the blue one.
constexpr int kRedHeroLevelWanted = 11;
constexpr int kRedSkillLevelWanted = 1;

struct Wish {
    DragonId dragon;
    Purchase purchase;
    // Sets two successive levels of one purchase apart, even at the same price, so that a repeated
    // wish means nothing was bought.
    int fromLevel;
    int gold;

    bool operator==(const Wish&) const = default;
};

DragonId getBestDragon() {
    return CDataUser::isOwned(DragonId::Blue) ? DragonId::Blue : DragonId::Red;
}

// The first case that applies wins, so the order is the priority. An advancement is paid in its
// own coins and so asks for no gold. A red dragon at hero level 10 still wants level 11; at 11 it
// falls through to its skill, then to the blue dragon.
std::optional<Wish> getNextWish() {
    const Global& prices = *Global::sharedCenter();
    const DragonId dragon = getBestDragon();
    const DragonType type = toDragonType(dragon);
    const bool isRed = dragon == DragonId::Red;

    if (const int level = CDataUser::getAdvancedLevel(dragon);
        level < kMaxAdvancedLevel &&
        CDataUser::getAdvanceNumber(dragon) >= prices.countHeroAdvanceCoin(type, level))
        return Wish{dragon, Purchase::Advance, level, 0};
    if (const int level = CDataUser::getHeroLevel(dragon);
        level < (isRed ? kRedHeroLevelWanted : kMaxHeroLevel))
        return Wish{dragon, Purchase::Level, level, prices.countHeroStateCoin(type, level + 1)};
    if (const int level = CDataUser::getSkillLevel(dragon);
        level < (isRed ? kRedSkillLevelWanted : kMaxSkillLevel))
        return Wish{dragon, Purchase::Skill, level, prices.countHeroSkillCoin(type, level + 1)};
    if (isRed)
        return Wish{DragonId::Blue, Purchase::Dragon, 0, unlockPriceOf(DragonId::Blue).amount};
    return std::nullopt;
}

void goShopping() {
    while (const std::optional<Wish> wish = getNextWish()) {
        const int goldLeft = CDataUser::getGoldCount() - wish->gold;
        // Saves up rather than settling for something cheaper: with 450 gold and a price of 360,
        // only 90 would be left, so the shopping ends.
        if (goldLeft < kGoldInReserve)
            return;
        visitDragon(wish->dragon);
        buy(wish->purchase);
        if (CDataUser::getGoldCount() != goldLeft || getNextWish() == wish)
            throw std::runtime_error("a purchase did not go as its price promised");
    }
}

} // namespace

Outcome Career::playNextBattle() {
    claimAchievements();
    if (m_spending == Spending::Upgrades)
        goShopping();

    const LevelId level = chooseLevel();
    // The dragon is looked up after the shopping, so a blue one just bought fights at once.
    enterLevel(level, getBestDragon());
    const Outcome outcome = playBattle(m_talent);
    returnToMap();

    ++m_attempts[level];
    return outcome;
}

int Career::countLevelsWon() {
    // The saved place is the level still to be won, so its index from zero equals the wins: 1-1
    // gives 0.
    return levelIndex(CDataUser::getLastStage(), CDataUser::getLastLevel());
}

LevelId Career::chooseLevel() const {
    const LevelId frontier = getFrontier();
    const CDataLevel& gate = *CDataApp::getDataLevel(frontier.stage, frontier.level);
    const bool needsStars = CDataUser::getAllStar() < gate.getUnlockStar();
    const bool needsCups = CDataUser::getAllCup() < gate.getUnlockCup();

    // Of the levels that can still give what the gate asks, the earliest of the least tried.
    std::optional<LevelId> best;
    for (const auto& [id, attempts] : m_attempts) {
        const bool helps =
            (needsStars && CDataUser::getLevelStar(id.stage, id.level) < kMaxLevelStars) ||
            (needsCups && !CDataUser::getLevelCup(id.stage, id.level));
        // The map runs in campaign order, so the strict comparison leaves a tie with the earlier
        // level.
        if (helps && (!best || attempts < m_attempts.at(*best)))
            best = id;
    }
    return best.value_or(frontier);
}

} // namespace playtest
