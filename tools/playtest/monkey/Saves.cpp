/*
 * Makes up the launches that the monkey plays. `anySetup` draws the edition and the seed at once,
 * but passes `prepareLateSave` on as a function, so the save itself is drawn only when that is
 * called. A late save wins some levels, raises some dragons and then fills the purse and the
 * lifetime totals.
 */
#include "tools/playtest/monkey/Saves.h"

#include "game/data/CDataUser.h"
#include "tools/playtest/monkey/Chance.h"

#include <limits>

namespace playtest {
namespace {

constexpr int kEditionCount = 4;

/// Shortages are where the detours are, so a purse is often empty or nearly so.
int anyAmount(int plenty) {
    // For 200 this picks among 0, up to 2, up to 20, and 200. Below 100 the second entry is zero
    // as well, so a plenty of 10 comes out empty at least half the time.
    return anyOf(std::array{0, between(0, plenty / 100), between(0, plenty / 10), plenty});
}

void winLevels(int count) {
    for (int index = 0; index < count; ++index) {
        // Stages and levels count from 1: index 0 is level 1 of stage 1, and index
        // `kLevelsPerStage` is level 1 of stage 2.
        const int stage = index / kLevelsPerStage + 1;
        const int level = index % kLevelsPerStage + 1;
        CDataUser::setLevelLock(stage, level, false);
        CDataUser::setLevelStar(stage, level, between(1, kMaxLevelStars), false);
        CDataUser::setLevelCup(stage, level, oneIn(2), false);
    }
    // Points at the level after the last one won, so a fully won stage leads to level 1 of the
    // next.
    CDataUser::setLastStageLevel(count / kLevelsPerStage + 1, count % kLevelsPerStage + 1, false);
}

void raiseDragon(DragonId dragon) {
    // Half the time the highest level, otherwise one from the whole range, so that maxed-out
    // dragons are common.
    const auto anyLevel = [](int highest) { return oneIn(2) ? highest : between(0, highest); };
    CDataUser::setOwned(dragon, true);
    CDataUser::setHeroLevel(dragon, anyLevel(kMaxHeroLevel));
    CDataUser::setSkillLevel(dragon, anyLevel(kMaxSkillLevel));
    CDataUser::setAdvancedLevel(dragon, anyLevel(kMaxAdvancedLevel));
    CDataUser::setAdvanceNumber(dragon, anyAmount(200));
}

void prepareLateSave() {
    constexpr int kLevelsWithContent = 3 * kLevelsPerStage;
    winLevels(oneIn(4) ? kLevelsWithContent : between(1, kLevelsWithContent));
    for (const DragonId dragon : kDragons) {
        if (!oneIn(3))
            raiseDragon(dragon);
    }
    // A dragon that falls to the first monster brings many more losses and revives.
    if (oneIn(2))
        CDataUser::setHeroBaseHp(1.0f);
    CDataUser::setGoldCount(anyAmount(200000));
    CDataUser::setDiamontCount(anyAmount(500));
    CDataUser::setNuclearCount(anyAmount(10));
    CDataUser::setAllGainGold(anyAmount(1000000));
    CDataUser::setAllDestoryMonster(anyAmount(20000));
    CDataUser::setAllDestoryBuilding(anyAmount(1000));
}

} // namespace

Setup anySetup(engine::Size frame, bool isNewPlayer) {
    return {.frame = frame,
            .edition = qel::CRandom::get(kEditionCount),
            .seed = static_cast<std::uint32_t>(qel::CRandom::get(std::numeric_limits<int>::max())),
            .prepareSave = isNewPlayer ? nullptr : prepareLateSave};
}

} // namespace playtest
