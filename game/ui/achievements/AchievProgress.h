#pragma once

#include "game/data/CDataAchiev.h"

#include <array>

/// The achievements that the player is shown, from the top of the list.
inline constexpr std::array kListedAchievements{
    AchievType::ThreeStarLevels,   AchievType::Stars,
    AchievType::ItemsDestroyed,    AchievType::GoldGained,
    AchievType::MonstersDestroyed, AchievType::Cups,
};

/// How far the player has come with one achievement, at the moment it is made.
class AchievProgress {
public:
    explicit AchievProgress(AchievType type);

    int getCount() const { return m_iCount; }
    /// How many of the three targets are reached, claimed or not.
    int countCrowns() const;
    bool isDone() const { return m_iClaimed < 0 || m_iClaimed >= kAchievTierCount; }
    bool isClaimable() const { return !isDone() && m_iCount >= getTarget(); }
    /// Of the tier on offer, or of the last one when all are claimed.
    int getTarget() const { return m_tiers[getTier()].target; }
    int getReward() const { return m_tiers[getTier()].reward; }
    /// The first that is not reached, or the last.
    int getNextTarget() const;

private:
    std::size_t getTier() const { return isDone() ? kAchievTierCount - 1 : m_iClaimed; }

    int m_iCount;
    int m_iClaimed;
    CDataAchiev::Tiers m_tiers;
};

/// Whether any listed achievement has a tier to claim.
bool isAnyRewardWaiting();
