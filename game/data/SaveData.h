#pragma once

#include "game/data/AchievType.h"
#include "game/data/Campaign.h"
#include "game/data/Dragon.h"

#include <json/forwards.h>

#include <array>

/// The tutorial prompts, each of which is shown once per player.
enum class PlayerGuide {
    Begin,
    Levelone,
    Leveltwo,
    Levelthree,
    LeveloneB,
    LeveloneBf,
    LeveltwoBf,
    LevelthreeBf,
};
inline constexpr int kPlayerGuideCount = 8;

// A magic slot holds the number of a MagicType or one of these two.
inline constexpr int kMagicSlotLocked = -1;
inline constexpr int kMagicSlotOpen = 0;
inline constexpr int kMagicSlotCount = 3;

/// All that the save file holds, as plain values. The game reaches it through CDataUser.
struct SaveData {
    /// Where a new player starts.
    static SaveData freshPlayer();

    /// Reads a JSON object. A value of the wrong type or out of range is logged and gives way to
    /// the nearest valid value, or to a fresh player's. A missing key counts as zero or false.
    static SaveData fromJson(const Json::Value& object);
    /// Sets every key of the save in a JSON object and leaves its other keys alone.
    void writeTo(Json::Value& object) const;

    bool operator==(const SaveData&) const = default;

    // By levelIndex. A level stays "locked" until it is won.
    std::array<int, kLevelCount> levelStar{};
    std::array<bool, kLevelCount> levelCup{};
    std::array<bool, kLevelCount> levelLock{};

    /// In the order of kMagicTypes; 0 for a magic that the player does not own.
    std::array<int, kMagicTypeCount> magicLevel{};
    std::array<int, kMagicSlotCount> magicSelected{};
    MagicType magicTypeUsing = MagicType::None;
    DragonId currentDragon = DragonId::Red;

    int goldCount = 0;
    int diamontCount = 0;
    int nuclearCount = 0;
    float heroHp = 0.0f;
    float heroBaseHp = 0.0f;

    int currentStage = 0;
    int currentLevel = 0;
    int lastStage = 0;
    int lastLevel = 0;

    int allStar = 0;
    int allCup = 0;
    int allGainGold = 0;
    int allDestoryMonster = 0;
    int allDestoryBuilding = 0;
    std::array<int, kAchievCount> achievTier{};

    bool settingSound = false;
    bool settingMusic = false;
    bool isInit = false;
    bool storyBackground = false;
    std::array<bool, kPlayerGuideCount> playerGuide{};
};
