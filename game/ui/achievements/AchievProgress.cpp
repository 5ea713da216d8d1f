/*
 * Turns the player's saved counts into progress on an achievement. The constructor takes a
 * snapshot of the count, the claimed tiers and the tier table, so a change in CDataUser shows only
 * in a new object. isAnyRewardWaiting makes such a snapshot for one listed achievement after
 * another and stops at the first that can be claimed.
 */
#include "game/ui/achievements/AchievProgress.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"

#include <algorithm>

namespace {

int countFor(AchievType type) {
    switch (type) {
    case AchievType::ThreeStarLevels:
        return CDataUser::getThreeStarCount();
    case AchievType::Stars:
        return CDataUser::getAllStar();
    case AchievType::ItemsDestroyed:
        return CDataUser::getAllDestoryBuilding();
    case AchievType::GoldGained:
        return CDataUser::getAllGainGold();
    case AchievType::MonstersDestroyed:
        return CDataUser::getAllDestoryMonster();
    case AchievType::Cups:
        return CDataUser::getAllCup();
    case AchievType::MoreCups:
        return 0;
    case AchievType::BlueShotLevel:
        return CDataUser::getMagicLevel(MagicType::BlueShot);
    case AchievType::IceBombLevel:
        return CDataUser::getMagicLevel(MagicType::IceBomb);
    case AchievType::PoisonBombLevel:
        return CDataUser::getMagicLevel(MagicType::PoisonBomb);
    }
    return 0;
}

} // namespace

AchievProgress::AchievProgress(AchievType type)
    : m_iCount(countFor(type)), m_iClaimed(CDataUser::getAchievTier(type)),
      m_tiers(CDataApp::getDataAchiev(type)->getTiers()) {}

int AchievProgress::countCrowns() const {
    const auto isReached = [this](const CDataAchiev::Tier& tier) {
        return m_iCount >= tier.target;
    };
    return static_cast<int>(std::ranges::count_if(m_tiers, isReached));
}

int AchievProgress::getNextTarget() const {
    // The number of crowns is also the index of the first tier not reached, provided the targets
    // rise. With targets of 10, 20 and 30, a count of 15 gives one crown, index 1 and so 20. A
    // count of 40 gives three crowns, and the minimum holds the index at 2.
    return m_tiers[std::min<int>(countCrowns(), kAchievTierCount - 1)].target;
}

bool isAnyRewardWaiting() {
    return std::ranges::any_of(kListedAchievements,
                               [](AchievType type) { return AchievProgress(type).isClaimable(); });
}
