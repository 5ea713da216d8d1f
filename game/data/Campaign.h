#pragma once

// The shape of the campaign. Stages and levels count from 1.

inline constexpr int kStageCount = 4;
/// The last stage is on the map, but its levels have no content.
inline constexpr int kPlayableStageCount = 3;
inline constexpr int kLevelsPerStage = 12;
inline constexpr int kLevelCount = kStageCount * kLevelsPerStage;
inline constexpr int kMaxLevelStars = 3;

constexpr bool isLevel(int stage, int level) {
    return stage >= 1 && stage <= kStageCount && level >= 1 && level <= kLevelsPerStage;
}

/// The place of a level in the campaign, from 0.
constexpr int levelIndex(int stage, int level) {
    return (stage - 1) * kLevelsPerStage + level - 1;
}
