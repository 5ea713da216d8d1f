#pragma once

/// What an achievement counts. The last four have a record but no row on the achievement page.
enum class AchievType : int {
    ThreeStarLevels = 0,
    Stars = 1,
    ItemsDestroyed = 2,
    GoldGained = 3,
    MonstersDestroyed = 4,
    Cups = 5,
    MoreCups = 6,
    BlueShotLevel = 7,
    IceBombLevel = 8,
    PoisonBombLevel = 9,
};

inline constexpr int kAchievCount = 10;
inline constexpr int kAchievTierCount = 3;

enum class RewardType : int { None = 0, Gold = 1, Diamonds = 2 };
