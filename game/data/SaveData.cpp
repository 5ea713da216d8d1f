/*
 * Turns the player's save into JSON and back. Both directions walk forEachField, which ties each
 * key to its member and its rule, so a field added there is read and written alike. Reading starts
 * from a fresh player, takes each number through numberIn and then the field's rule, and
 * overwrites the member only if a valid number comes out. Writing ignores the rules and stores the
 * members as they are.
 */
#include "game/data/SaveData.h"

#include "engine/core/Log.h"
#include "libQel/common/CString.h"

#include <json/value.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>

namespace {

constexpr float kFreshLife = 1000.0f;
constexpr int kFreshNuclearCount = 1;
/// Far above any life that the game gives.
constexpr int kMaxLife = 1'000'000;

// In the order of PlayerGuide and of AchievType.
constexpr std::array<const char*, kPlayerGuideCount> kGuideNames{
    "BEGIN",     "LEVELONE",   "LEVELTWO",   "LEVELTHREE",
    "LEVELONEB", "LEVELONEBF", "LEVELTWOBF", "LEVELTHREEBF"};
constexpr std::array<const char*, kAchievCount> kAchievNames{
    "ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

/// Turns a number from the file into a valid one, or into nothing when none is near it.
using Rule = std::function<std::optional<double>(double)>;

/// For amounts, where the nearest valid value is the best guess.
Rule within(int min, int max) {
    // With a minimum of 0, -5 gold becomes 0 instead of being refused.
    return [=](double number) { return std::clamp<double>(number, min, max); };
}

/// For codes, where a neighbouring value means something else altogether.
Rule only(bool (*isValid)(int)) {
    return [=](double number) {
        // The size test must come first, because converting a double outside int's range is
        // undefined; it also turns away NaN. The check sees only the whole part, but the number is
        // handed on with its fraction: a base life of 1000.5 is tested as 1000 and kept as 1000.5.
        const bool fits = std::abs(number) <= INT_MAX && isValid(static_cast<int>(number));
        return fits ? std::optional(number) : std::nullopt;
    };
}

// The types numbered 10500 to 11200 start at 0, not owned; the others start at level 1.
int freshMagicLevel(MagicType type) {
    return type >= MagicType::IceBomb && type <= MagicType::PoisonBombExplosion ? 0 : 1;
}

int maxMagicLevel(MagicType type) {
    // A type counts as a skill when skillOf yields it for one of kDragons. Either way the highest
    // level accepted is one above the constant.
    const bool isSkill = std::ranges::find(kDragons, type, skillOf) != kDragons.end();
    return (isSkill ? kMaxSkillLevel : kMaxHeroLevel) + 1;
}

/// The one description of the file, for reading and for writing: calls `field(name, member, rule)`
/// for each key, whose full name is "DATA_USER_" followed by `name`.
template <typename Save, typename Visitor>
void forEachField(Save& save, Visitor field) {
    using qel::CString;
    const Rule flag = only([](int n) { return n == 0 || n == 1; });
    const Rule count = within(0, INT_MAX);
    const Rule stageNumber = within(1, kStageCount);
    const Rule levelNumber = within(1, kLevelsPerStage);
    // Zero needs its own test, since isMagic takes only multiples of 100 from 10100 to 12300;
    // 10150 is refused.
    const Rule magicOrNone = only([](int n) { return n == 0 || isMagic(MagicType{n}); });
    const Rule slotContent = only([](int n) {
        return n == kMagicSlotLocked || n == kMagicSlotOpen || isMagic(MagicType{n});
    });

    for (int stage = 1; stage <= kStageCount; ++stage) {
        for (int level = 1; level <= kLevelsPerStage; ++level) {
            const std::string key = CString::intToKey(stage, level);
            const int index = levelIndex(stage, level);
            field("LEVEL_STAR_" + key, save.levelStar[index], within(0, kMaxLevelStars));
            field("LEVEL_CLEAN_" + key, save.levelCup[index], flag);
            field("LEVEL_LOCK_" + key, save.levelLock[index], flag);
        }
    }
    // The lower bound is the fresh level, so a missing key, read as 0, still leaves RedShot at
    // level 1, while IceBomb stays at 0.
    for (const MagicType type : kMagicTypes)
        field("MAGIC_LEVEL_" + CString::intToKey(static_cast<int>(type)),
              save.magicLevel[indexOf(type)], within(freshMagicLevel(type), maxMagicLevel(type)));
    for (int slot = 1; slot <= kMagicSlotCount; ++slot)
        field("MAGIC_SELECTED_" + CString::intToKey(slot), save.magicSelected[slot - 1],
              slotContent);
    for (int guide = 0; guide < kPlayerGuideCount; ++guide)
        field(std::string("PLAYERGUIDE_") + kGuideNames[guide], save.playerGuide[guide], flag);
    for (int id = 0; id < kAchievCount; ++id)
        field(std::string("ACHIEV_TYPE_") + kAchievNames[id], save.achievTier[id],
              within(0, kAchievTierCount));

    field("GOLD_COUNT", save.goldCount, count);
    field("DIAMONT_COUNT", save.diamontCount, count);
    field("NUCLEAR_COUNT", save.nuclearCount, count);
    field("SETTING_SOUND", save.settingSound, flag);
    field("SETTING_MUSIC", save.settingMusic, flag);
    field("CURRENT_STAGE", save.currentStage, stageNumber);
    field("CURRENT_LEVEL", save.currentLevel, levelNumber);
    field("LAST_STAGE", save.lastStage, stageNumber);
    field("LAST_LEVEL", save.lastLevel, levelNumber);
    field("MAGIC_USING", save.magicTypeUsing, magicOrNone);
    field("HERO_HP", save.heroHp, within(0, kMaxLife));
    // Zero is refused here, not clamped, so a missing or zero base life falls back to the fresh
    // 1000 and never to a tiny one.
    field("HERO_BASE_HP", save.heroBaseHp, only([](int n) { return n > 0 && n <= kMaxLife; }));
    field("IS_INIT", save.isInit, flag);
    field("ALL_STAR", save.allStar, within(0, kLevelCount * kMaxLevelStars));
    field("ALL_CUP", save.allCup, within(0, kLevelCount));
    field("ALL_GAIN_GOLD", save.allGainGold, count);
    field("ALL_DESTORY_MONSTER", save.allDestoryMonster, count);
    field("ALL_DESTORY_BUILDING", save.allDestoryBuilding, count);
    field("STORY_BACKGROUND", save.storyBackground, flag);
    field("CURRENT_DRAGON", save.currentDragon, only([](int n) { return isDragon(DragonId{n}); }));
}

std::string keyOf(const std::string& name) {
    return "DATA_USER_" + name;
}

/// The number in a value, as a member of type T would hold it; nothing for another kind of value.
template <typename T>
std::optional<double> numberIn(const Json::Value& value) {
    // A JSON true or false is accepted for bool members alone, whereas a number may also fill a
    // bool. Strings, nulls, lists and objects give nothing.
    if (!value.isNumeric() && !(value.isBool() && std::is_same_v<T, bool>))
        return std::nullopt;
    // Cutting the fraction before the rule runs means that the rule judges the value that will be
    // stored: 2.7 for an int member is judged as 2. Float members keep their fraction.
    return std::is_floating_point_v<T> ? value.asDouble() : std::trunc(value.asDouble());
}

template <typename T>
Json::Value jsonOf(T member) {
    // A scoped enum does not convert to a Json::Value by itself, so it is stored as its number.
    if constexpr (std::is_enum_v<T>)
        return static_cast<int>(member);
    else
        return member;
}

} // namespace

SaveData SaveData::freshPlayer() {
    SaveData save;
    save.levelLock.fill(true);
    // This fills magicLevel in the order of kMagicTypes, which is the order that indexOf gives and
    // forEachField reads by.
    std::ranges::transform(kMagicTypes, save.magicLevel.begin(), freshMagicLevel);
    save.magicSelected = {static_cast<int>(MagicType::RedShot), kMagicSlotLocked, kMagicSlotLocked};
    save.nuclearCount = kFreshNuclearCount;
    save.heroBaseHp = kFreshLife;
    save.currentStage = save.currentLevel = 1;
    save.lastStage = save.lastLevel = 1;
    save.settingSound = save.settingMusic = true;
    save.isInit = true;
    return save;
}

SaveData SaveData::fromJson(const Json::Value& object) {
    // A field with no valid value is left alone, and so keeps a fresh player's.
    SaveData save = freshPlayer();
    forEachField(save, [&]<typename T>(const std::string& name, T& member, const Rule& rule) {
        const std::string key = keyOf(name);
        const bool isPresent = object.isMember(key);
        // A missing key goes through the rule as 0 and does not simply keep the fresh value: gold
        // becomes 0, a stage is clamped up to 1, and a sound setting turns off although a fresh
        // player has it on.
        const std::optional<double> found = isPresent ? numberIn<T>(object[key]) : 0.0;
        const std::optional<double> valid = found ? rule(*found) : std::nullopt;
        if (valid)
            member = static_cast<T>(*valid);
        // Only keys that are present are reported, when their value was refused or changed by the
        // rule. The comparison uses the number after its fraction was cut, so that cut alone is
        // not logged. The member already holds its final value here.
        if (isPresent && (!valid || valid != found))
            engine::log::info("[SaveData::fromJson] %s is not valid; it becomes %s", key.c_str(),
                              jsonOf(member).asString().c_str());
    });
    return save;
}

void SaveData::writeTo(Json::Value& object) const {
    forEachField(*this, [&object](const std::string& name, auto member, const Rule&) {
        object[keyOf(name)] = jsonOf(member);
    });
}
