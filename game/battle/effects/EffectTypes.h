/*
 * Describes the battle's effects as constant rows, which the pools and the effects read. A factory
 * passes a row to its pool, which compares the type with that of an idle member and, if they
 * differ, makes a new member from the row. The member keeps the type and builds its action from
 * the row's other fields, so a row matters only when a member is made or matched.
 */
#pragma once

#include "game/battle/Frames.h"

#include <string_view>

/// One type of effect: the numbered frames that it plays.
struct EffectFrames {
    // Identifies the row to the pools and to the effects' special cases, so it must differ between
    // rows of one kind even where the pictures are shared, as with kFireBall and kFireSpear.
    // Members keep only this view, so the text must outlive them; string literals do.
    std::string_view type;
    // Has no trailing underscore, since animate adds it: "effect_gold_1" and 10001 give
    // "effect_gold_1_10001.png".
    const char* fileNamePrefix;
    // A number from the picture's name, not an index: kBulletEnd starts at 10006.
    int beginFrame;
    // Included in the run, so 10001 to 10004 is four frames.
    int endFrame;
    // The length of a run follows from this: the 19 frames of kGold take 1.52 seconds.
    float secondsPerFrame;

    engine::Action* animate() const {
        // The prefix becomes a string first, because adding a character to a plain pointer would
        // move the pointer instead.
        return animateFrames(std::string(fileNamePrefix) + '_', beginFrame, endFrame,
                             secondsPerFrame);
    }
};

/// Plays once where it is put.
struct CDataEffect : EffectFrames {};
/// Rides on a monster, an item or the dragon.
struct CDataEffectFollow : EffectFrames {};

/// One way for a number to float.
struct CDataEffectString {
    // Chooses the motion when the member is made: kMonsterGold rises, and another type is tossed.
    std::string_view type;
};

namespace effect {

inline constexpr const char* kSheet = "image/effect.png";
// Shared by the riding effects and by the flames of CBurning.
inline constexpr const char* kFollowSheet = "image/effect1.png";

// clang-format off
inline constexpr CDataEffect
    kGold       {{"EFFECT_TYPE_GOLD",                       "effect_gold_1",        10001, 10019, 0.08f}},
    kTextBg     {{"EFFECT_TYPE_TEXT_BG",                    "effect_text_bg",       10001, 10012, 0.08f}},
    kFireBall   {{"EFFECT_TYPE_MAGIC_FIREBALL",             "effect_magic_1",       10001, 10004, 0.05f}},
    kFireBomb   {{"EFFECT_TYPE_MAGIC_FIREBOMB_EXPLOSION",   "effect_magic_2",       10001, 10010, 0.05f}},
    kFireSpear  {{"EFFECT_TYPE_MAGIC_FIRESPEAR",            "effect_magic_1",       10001, 10004, 0.05f}},
    kIceBall    {{"EFFECT_TYPE_MAGIC_ICEBALL",              "effect_magic_4",       10001, 10004, 0.05f}},
    kIceBomb    {{"EFFECT_TYPE_MAGIC_ICEBOMB",              "effect_magic_5",       10001, 10004, 0.05f}},
    kIceSpear   {{"EFFECT_TYPE_MAGIC_ICESPEAR",             "effect_magic_4",       10001, 10004, 0.05f}},
    kPoisonBall {{"EFFECT_TYPE_MAGIC_POISONBALL",           "effect_magic_7",       10001, 10004, 0.05f}},
    kPoisonBomb {{"EFFECT_TYPE_MAGIC_POISONBOMB_EXPLOSION", "effect_magic_8",       10001, 10004, 0.05f}},
    kPoisonSpear{{"EFFECT_TYPE_MAGIC_POISONSPEAR",          "effect_magic_7",       10001, 10004, 0.05f}},
    kFireRain   {{"EFFECT_TYPE_MAGIC_FIRERAIN_EXPLOSION",   "effect_magic_100",     10001, 10006, 0.05f}},
    kNuclear    {{"EFFECT_TYPE_MAGIC_NUCLEAR_EXPLOSION",    "effect_magic_nuclear", 10001, 10014, 0.05f}},
    kBlood      {{"EFFECT_TYPE_MAGIC_BLOOD",                "effect_blood",         10001, 10008, 0.05f}},
    kRedSkill   {{"EFFECT_TYPE_JN_RED",                     "effect_fire",          10001, 10010, 0.1f}},
    kGreenSkill {{"EFFECT_TYPE_JN_GREEN",                   "effect_fog",           10001, 10011, 0.1f}},
    kBlackSkill {{"EFFECT_TYPE_JN_BLACK",                   "effect_smoke",         10001, 10006, 0.1f}},
    kBlueSkill  {{"EFFECT_TYPE_JN_BLUE",                    "effect_ice",           10001, 10010, 0.1f}},
    kMine       {{"EFFECT_TYPE_MINE",                       "effect_mine",          10001, 10005, 0.1f}},
    kElec       {{"EFFECT_TYPE_ELEC",                       "effect_elec",          10001, 10005, 0.2f}};

// kBurning plays the same pictures as CBurning at half the speed, 0.08 seconds a frame against
// 0.04. kBullet and kBulletEnd share a prefix and both use frame 10006.
inline constexpr CDataEffectFollow
    kBurning    {{"EFFECT_FOLLOW_TYPE_BURNING",             "effect_burning",       10001, 10014, 0.08f}},
    kPoison     {{"EFFECT_FOLLOW_TYPE_POISONING",           "effect_poison",        10001, 10008, 0.08f}},
    kLight      {{"EFFECT_FOLLOW_TYPE_LIGHT",               "effect_item_light",    10001, 10014, 0.1f}},
    kPoisonSlow {{"EFFECT_FOLLOW_TYPE_POISONING_SLOWING",   "effect_ps",            10001, 10008, 0.08f}},
    kSpecial    {{"EFFECT_FOLLOW_TYPE_SPECIAL",             "effect_special",       10001, 10002, 0.5f}},
    kBullet     {{"EFFECT_FOLLOW_TYPE_BULLET",              "effect_bullet",        10001, 10006, 0.1f}},
    kBulletEnd  {{"EFFECT_FOLLOW_TYPE_BULLET_END",          "effect_bullet",        10006, 10007, 0.2f}};
// clang-format on

/// Rises straight up.
inline constexpr CDataEffectString kMonsterGold{"EFFECT_STRING_TYPE_MONSTER_GOLD"};
/// Is tossed to the left and falls.
inline constexpr CDataEffectString kMagicGold{"EFFECT_STRING_TYPE_MAGIC_GOLD"};

} // namespace effect
