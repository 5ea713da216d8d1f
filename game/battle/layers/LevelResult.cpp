/*
 * Packs the outcome of a battle for the event bus, and holds the scoring rules for stars and gold.
 */
#include "game/battle/layers/LevelResult.h"

#include "game/data/Campaign.h"
#include "game/data/Events.h"
#include "libQel/event/CEventData.h"

#include <algorithm>

qel::CEventData* LevelResult::toPayload() const {
    using namespace event::key;
    auto* data = qel::CEventData::create();
    data->setInt(kFinishStage, stage);
    data->setInt(kFinishLevel, level);
    data->setBool(kFinishIsWin, isWin);
    data->setInt(kFinishStarCount, stars);
    data->setBool(kFinishIsClear, isClear);
    data->setInt(kFinishGoldCount, gold);
    data->setInt(kFinishDiamontCount, diamonds);
    data->setInt(kFinishMonsterCount, monsterCount);
    data->setInt(kFinishItemCount, itemCount);
    data->setInt(kFinishMonsterMaxCount, monsterMaxCount);
    data->setInt(kFinishItemMaxCount, itemMaxCount);
    return data;
}

int countStars(float hp, float baseHp) {
    // Each share reached gives a star. With 70 of 100 life, 32 and 64 are reached, so two stars;
    // the third needs full life.
    constexpr float kLifeShareForStar[] = {0.32f, 0.64f, 1.0f};
    return static_cast<int>(std::ranges::count_if(
        kLifeShareForStar, [=](float share) { return hp >= baseHp * share; }));
}

int countWinGold(int stage, int level, int stars) {
    constexpr int kFirstLevelGold = 300;
    constexpr int kGoldPerLevel = 75;
    constexpr int kStarGoldPerLevel = 50;
    const int levelsBefore = levelIndex(stage, level);
    // With four levels before this one and three stars: 300 + 4 * 75 + 3 * 5 * 50 = 1350.
    return kFirstLevelGold + levelsBefore * kGoldPerLevel +
           stars * (levelsBefore + 1) * kStarGoldPerLevel;
}
