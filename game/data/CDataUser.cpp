// The rules for what the save file holds. The file itself is handled in CDataUserFile.cpp, and the
// key-value store in CDataUserDragons.cpp.

#include "game/data/CDataUser.h"

#include "game/data/SaturatingSum.h"
#include "libQel/common/ClickSound.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// Lies outside every table, so read answers with a default and write does nothing.
constexpr int kNoIndex = -1;

int cellOf(int stage, int level) {
    return isLevel(stage, level) ? levelIndex(stage, level) : kNoIndex;
}

int cellOf(MagicType type) {
    return isMagic(type) ? indexOf(type) : kNoIndex;
}

/// Zero or false for an index outside the table.
template <typename T, std::size_t Size>
T read(const std::array<T, Size>& table, std::int64_t index) {
    // std::cmp_less compares signed with unsigned by value. The wide index lets callers subtract
    // before the check without overflow.
    return index >= 0 && std::cmp_less(index, Size) ? table[index] : T{};
}

/// Does nothing for an index outside the table.
template <typename T, std::size_t Size>
void write(std::array<T, Size>& table, std::int64_t index, T value) {
    if (index >= 0 && std::cmp_less(index, Size))
        table[index] = value;
}

void add(int& counter, std::int64_t amount) {
    counter = saturatingSum(counter, amount);
}

} // namespace

// Without force, data already marked as set up keeps its contents and just has its totals
// recounted. A real reset swaps in a fresh player, copies five values back from the old data and
// then resets the dragons.
void CDataUser::resetData(bool force) {
    if (force || !s_data.isInit) {
        const SaveData old = std::exchange(s_data, SaveData::freshPlayer());
        s_data.settingSound = old.settingSound;
        s_data.settingMusic = old.settingMusic;
        s_data.magicTypeUsing = old.magicTypeUsing;
        s_data.heroHp = old.heroHp;
        s_data.currentDragon = old.currentDragon;
        resetDragons();
    }
    refreshAllStar();
    refreshAllCup();
}

void CDataUser::plusGoldCount(int amount) {
    add(s_data.goldCount, amount);
}

void CDataUser::minusGoldCount(int amount) {
    // Widened before the sign changes, because the negative of the lowest int does not fit in an
    // int. A negative amount adds.
    add(s_data.goldCount, -std::int64_t{amount});
}

void CDataUser::plusDiamontCount(int amount) {
    add(s_data.diamontCount, amount);
}

void CDataUser::minusDiamontCount(int amount) {
    add(s_data.diamontCount, -std::int64_t{amount});
}

void CDataUser::plusNuclearCount(int amount) {
    add(s_data.nuclearCount, amount);
}

void CDataUser::plusAllGainGold(int amount) {
    add(s_data.allGainGold, amount);
}

void CDataUser::plusAllDestoryMonster(int amount) {
    add(s_data.allDestoryMonster, amount);
}

void CDataUser::plusAllDestoryBuilding(int amount) {
    add(s_data.allDestoryBuilding, amount);
}

int CDataUser::getLevelStar(int stage, int level) {
    return read(s_data.levelStar, cellOf(stage, level));
}

// Without force a result can rise but not fall: with 2 stored, 1 is ignored and 3 is written. A
// place outside the campaign reads as 0, and write drops the new value.
void CDataUser::setLevelStar(int stage, int level, int stars, bool force) {
    if (force || stars > getLevelStar(stage, level)) {
        write(s_data.levelStar, cellOf(stage, level), stars);
        refreshAllStar();
    }
}

bool CDataUser::getLevelCup(int stage, int level) {
    return read(s_data.levelCup, cellOf(stage, level));
}

void CDataUser::setLevelCup(int stage, int level, bool cup, bool force) {
    // Once won, a cup stays unless force is given.
    if (force || !getLevelCup(stage, level)) {
        write(s_data.levelCup, cellOf(stage, level), cup);
        refreshAllCup();
    }
}

// Also false for a level outside the campaign, so false alone does not prove that the level
// exists.
bool CDataUser::getLevelLock(int stage, int level) {
    return read(s_data.levelLock, cellOf(stage, level));
}

void CDataUser::setLevelLock(int stage, int level, bool lock) {
    write(s_data.levelLock, cellOf(stage, level), lock);
}

void CDataUser::setLastStageLevel(int stage, int level, bool force) {
    // Compares places along the whole campaign: level 1 of stage 2 has index 12 and beats level 12
    // of stage 1 at index 11. A stored place outside the campaign counts as -1, so any level is
    // further.
    const bool isFurther = cellOf(stage, level) > cellOf(s_data.lastStage, s_data.lastLevel);
    // isLevel is tested even with force, so this never stores a place outside the campaign.
    if (isLevel(stage, level) && (force || isFurther)) {
        s_data.lastStage = stage;
        s_data.lastLevel = level;
    }
}

void CDataUser::refreshAllStar() {
    // Summed afresh from the table, so a forced drop from 3 to 1 lowers the total by 2.
    s_data.allStar = std::reduce(s_data.levelStar.begin(), s_data.levelStar.end());
}

void CDataUser::refreshAllCup() {
    s_data.allCup = static_cast<int>(std::ranges::count(s_data.levelCup, true));
}

int CDataUser::getThreeStarCount() {
    return static_cast<int>(std::ranges::count(s_data.levelStar, kMaxLevelStars));
}

int CDataUser::getAchievTier(AchievType id) {
    return read(s_data.achievTier, static_cast<int>(id));
}

void CDataUser::setAchievTier(AchievType id, int tier) {
    write(s_data.achievTier, static_cast<int>(id), tier);
}

int CDataUser::getMagicLevel(MagicType type) {
    return read(s_data.magicLevel, cellOf(type));
}

void CDataUser::setMagicLevel(MagicType type, int level) {
    write(s_data.magicLevel, cellOf(type), level);
}

int CDataUser::getUnlockMagic() {
    return static_cast<int>(std::ranges::count_if(kMagicTypes, [](MagicType type) {
        // Depends on the order of the enumerators: magics after PoisonSpear are left out even when
        // they have a level.
        return type <= MagicType::PoisonSpear && getMagicLevel(type) > 0;
    }));
}

int CDataUser::getMagicSelected(int slot) {
    // Slots count from 1: slot 1 is cell 0, while slot 0 becomes -1 and reads as 0.
    return read(s_data.magicSelected, std::int64_t{slot} - 1);
}

void CDataUser::setMagicSelected(int slot, int value) {
    write(s_data.magicSelected, std::int64_t{slot} - 1, value);
}

void CDataUser::setSettingSound(bool value) {
    s_data.settingSound = value;
    // This flag lives outside the save data, so both have to change together.
    qel::m_bPlayEffect = value;
}

bool CDataUser::getPlayerGuide(PlayerGuide guide) {
    return read(s_data.playerGuide, static_cast<int>(guide));
}

void CDataUser::setPlayerGuide(PlayerGuide guide, bool shown) {
    write(s_data.playerGuide, static_cast<int>(guide), shown);
}
