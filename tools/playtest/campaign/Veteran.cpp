/*
 * Builds a launch setup whose hook writes a finished player's save: the playable levels open,
 * starred and cupped, then gold and one dragon's upgrades. The driver runs the hook before it
 * launches the game.
 */
#include "tools/playtest/campaign/Veteran.h"

#include "game/data/CDataUser.h"
#include "tools/playtest/campaign/LevelId.h"

namespace playtest {
namespace {

constexpr int kPocketGold = 1000;

void prepareSave(const Veteran& veteran) {
    for (int index = 0; index < kPlayableLevelCount; ++index) {
        const auto [stage, level] = LevelId::at(index);
        CDataUser::setLevelLock(stage, level, false);
        CDataUser::setLevelStar(stage, level, kMaxLevelStars, false);
        CDataUser::setLevelCup(stage, level, true, false);
    }
    CDataUser::setLastStageLevel(kPlayableStageCount, kLevelsPerStage, false);
    CDataUser::setGoldCount(kPocketGold);
    CDataUser::setNuclearCount(0);
    CDataUser::setOwned(veteran.dragon, true);
    // Stored levels count from 0, so level 16 on the upgrade page is saved as 15.
    CDataUser::setHeroLevel(veteran.dragon, veteran.heroLevel - 1);
    CDataUser::setSkillLevel(veteran.dragon, veteran.skillLevel - 1);
    CDataUser::setAdvancedLevel(veteran.dragon, veteran.advancedLevel);
}

} // namespace

Setup Veteran::setUp(std::uint32_t seed, engine::Size frame) const {
    // Captures a copy, so the setup may outlive this player.
    return {
        .frame = frame, .seed = seed, .prepareSave = [veteran = *this] { prepareSave(veteran); }};
}

} // namespace playtest
