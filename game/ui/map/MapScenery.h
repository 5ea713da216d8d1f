#pragma once

#include "game/data/Campaign.h"

namespace engine {
class Node;
} // namespace engine

// The map is one long landscape with the stages side by side, measured in unscaled points.

inline constexpr int kStageMapWidth = 1920;
inline constexpr int kMapWidth = kStageCount * kStageMapWidth;

/// Where a stage's part of the map begins.
constexpr int mapLeftOf(int stage) {
    return (stage - 1) * kStageMapWidth;
}

/// Adds the land that the level buttons stand on.
void addMapLand(engine::Node* map);
/// Adds what hangs and drifts over them, differently in each run.
void addMapDecorations(engine::Node* map);
