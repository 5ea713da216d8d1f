// What CDataUser keeps in the key-value store: the first-run flag and each dragon's progress.

#include "game/data/CDataUser.h"

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/data/SaturatingSum.h"

namespace {

using engine::KeyValueStore;

constexpr const char* kIsFirstKey = "DATA_USER_IS_FIRST";
// Same order as kDragons, because indexOf picks the entry: DragonId::Blue is 2, so it takes index
// 1.
constexpr std::array<const char*, kDragons.size()> kColours{"RED", "BLUE", "GREEN", "BLACK"};

/// A number that the store keeps for each dragon, always within its bounds.
struct DragonValue {
    const char* keySuffix;
    int max;
    // One lower bound for each dragon, in the order of kDragons, and zero where none is given.
    std::array<int, kDragons.size()> min{};

    // A read can also write: a stored number outside the bounds is logged and replaced, so the
    // next read finds it valid. With 0 stored as the black dragon's advanced level, this returns 4
    // and stores 4.
    int get(DragonId dragon) const {
        if (!isDragon(dragon))
            return 0;
        const std::string key = keyFor(dragon);
        const int stored = KeyValueStore::shared().getInt(key);
        const int valid = clamp(dragon, stored);
        if (valid != stored) {
            engine::log::info("[CDataUser] %s is %d; it becomes %d", key.c_str(), stored, valid);
            set(dragon, valid);
        }
        return valid;
    }

    void set(DragonId dragon, int value) const {
        if (isDragon(dragon))
            KeyValueStore::shared().setInt(keyFor(dragon), clamp(dragon, value));
    }

    // Call this and keyFor only after isDragon: for DragonId::None, indexOf wraps round to a huge
    // index.
    int clamp(DragonId dragon, int value) const {
        return std::clamp(value, min[indexOf(dragon)], max);
    }

    // The blue dragon's hero level is under DATA_USER_BLUE_DRAGON_HERO_LEVEL. Progress already
    // stored is found only by this exact spelling.
    std::string keyFor(DragonId dragon) const {
        return std::string("DATA_USER_") + kColours[indexOf(dragon)] + keySuffix;
    }
};

// Only the first key has no underscore after the colour.
constexpr DragonValue kNirvanaCount{"DRAGON_NIRVANA_COUNT", INT_MAX};
constexpr DragonValue kHeroLevel{"_DRAGON_HERO_LEVEL", kMaxHeroLevel};
constexpr DragonValue kSkillLevel{"_DRAGON_SKILL_LEVEL", kMaxSkillLevel};
constexpr DragonValue kAdvancedLevel{"_DRAGON_ADVANCED_LEVEL", kMaxAdvancedLevel, {1, 2, 3, 4}};
constexpr DragonValue kAdvanceNumber{"_DRAGON_ADVANCED_NUMBER", INT_MAX};
constexpr DragonValue kOwned{"_DRAGON_UN_LOCK", 1};

} // namespace

bool CDataUser::getIsFirst() {
    // A store without the key counts as a first run, which is how prepareSave notices that the
    // store was lost while the save file remained.
    return KeyValueStore::shared().getBool(kIsFirstKey, true);
}

void CDataUser::setIsFirst(bool value) {
    KeyValueStore::shared().setBool(kIsFirstKey, value);
}

bool CDataUser::isOwned(DragonId dragon) {
    return dragon == DragonId::Red || kOwned.get(dragon) != 0;
}

void CDataUser::setOwned(DragonId dragon, bool owned) {
    if (dragon != DragonId::Red)
        kOwned.set(dragon, owned ? 1 : 0);
}

int CDataUser::getHeroLevel(DragonId dragon) {
    return kHeroLevel.get(dragon);
}

void CDataUser::setHeroLevel(DragonId dragon, int level) {
    kHeroLevel.set(dragon, level);
    // Reads the level back instead of using the argument, so that the shot follows the clamped
    // value: 25 is stored as 19, and the shot becomes 20.
    setMagicLevel(basicShotOf(dragon), getHeroLevel(dragon) + 1);
}

int CDataUser::getSkillLevel(DragonId dragon) {
    return kSkillLevel.get(dragon);
}

void CDataUser::setSkillLevel(DragonId dragon, int level) {
    kSkillLevel.set(dragon, level);
    setMagicLevel(skillOf(dragon), getSkillLevel(dragon) + 1);
}

int CDataUser::getAdvancedLevel(DragonId dragon) {
    return kAdvancedLevel.get(dragon);
}

void CDataUser::setAdvancedLevel(DragonId dragon, int level) {
    kAdvancedLevel.set(dragon, level);
}

int CDataUser::getAdvanceNumber(DragonId dragon) {
    return kAdvanceNumber.get(dragon);
}

void CDataUser::setAdvanceNumber(DragonId dragon, int points) {
    kAdvanceNumber.set(dragon, points);
}

void CDataUser::plusAdvanceNumber(DragonId dragon, int points) {
    setAdvanceNumber(dragon, saturatingSum(getAdvanceNumber(dragon), points));
}

void CDataUser::minusAdvanceCount(DragonType dragon, int have, int cost) {
    // Starts from the caller's `have`, not from the stored number. The cost is widened before it
    // is negated, as the lowest int has no positive counterpart. With 3 points and a cost of 5,
    // the sum of -2 is stored as 0.
    setAdvanceNumber(toDragonId(dragon), saturatingSum(have, -std::int64_t{cost}));
}

int CDataUser::getNirvanaCount(DragonId dragon) {
    return kNirvanaCount.get(dragon);
}

void CDataUser::setNirvanaCount(DragonId dragon, int count) {
    kNirvanaCount.set(dragon, count);
}

void CDataUser::plusNirvanaCount(DragonId dragon, int count) {
    setNirvanaCount(dragon, saturatingSum(getNirvanaCount(dragon), count));
}

// Leaves kOwned out, so dragons that were bought stay. It writes past setHeroLevel and
// setSkillLevel, so the magic levels in s_data are not changed here.
void CDataUser::resetDragons() {
    for (const DragonId dragon : kDragons) {
        for (const DragonValue& value :
             {kNirvanaCount, kHeroLevel, kSkillLevel, kAdvancedLevel, kAdvanceNumber})
            value.set(dragon, value.min[indexOf(dragon)]);
    }
}

void CDataUser::recoverDragonsFromSave() {
    for (const DragonId dragon : kDragons) {
        // Undoes the "one higher" of setHeroLevel, so s_data must have been read first. A shot at
        // 8 gives hero level 7; one at 0 gives -1, which is stored as 0 and puts the shot at 1.
        setHeroLevel(dragon, getMagicLevel(basicShotOf(dragon)) - 1);
        setSkillLevel(dragon, getMagicLevel(skillOf(dragon)) - 1);
    }
    // Only the current dragon's ownership is restored here; for the red one this does nothing.
    setOwned(getCurrentDragon(), true);
}
