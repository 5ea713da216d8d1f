/*
 * Identifies a level by stage and number, both counted from 1, and converts it to and from a
 * campaign-wide index counted from 0.
 */
#pragma once

#include "game/data/Campaign.h"

#include <string>

namespace playtest {

inline constexpr int kPlayableLevelCount = kPlayableStageCount * kLevelsPerStage;

struct LevelId {
    int stage = 1;
    int level = 1;

    /// The reverse of `index`.
    static constexpr LevelId at(int index) {
        return {index / kLevelsPerStage + 1, index % kLevelsPerStage + 1};
    }

    constexpr int index() const { return levelIndex(stage, level); }
    /// As the map writes it.
    std::string name() const { return std::to_string(stage) + '-' + std::to_string(level); }
    bool operator==(const LevelId&) const = default;
    // Orders levels as the campaign does, so a map keyed by them starts with the earliest.
    bool operator<(const LevelId& other) const { return index() < other.index(); }
};

} // namespace playtest
