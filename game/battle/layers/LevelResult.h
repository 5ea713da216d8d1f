#pragma once

namespace qel {
class CEventData;
}

/// How a battle ended. All but the level's name is zero for a loss.
struct LevelResult {
    int stage = 0;
    int level = 0;
    bool isWin = false;
    int stars = 0;
    /// Every item was destroyed, which earns the cup.
    bool isClear = false;
    int gold = 0;
    int diamonds = 0;
    int monsterCount = 0;
    int itemCount = 0;
    int monsterMaxCount = 0;
    int itemMaxCount = 0;

    /// The payload of event::kGameFinish.
    qel::CEventData* toPayload() const;
};

/// From 0 to 3, by the life that the dragon has left.
int countStars(float hp, float baseHp);
/// The prize for winning a level.
int countWinGold(int stage, int level, int stars);
