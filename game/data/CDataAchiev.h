/*
 * Holds one achievement as flat numbered fields and can hand them out as an array of tiers. The
 * targets, the rewards and their type are filled by init, while the target and reward on offer are
 * kept apart and come only through their own setters. Setters change the record in place, so
 * whoever holds a pointer to the same record sees the new values.
 */
#pragma once

#include "engine/core/Object.h"
#include "game/data/AchievType.h"

#include <array>

/// One achievement: the targets of its three tiers and the reward for each.
class CDataAchiev : public engine::Object {
public:
    // The reward's type is left out, as one type serves all three tiers.
    struct Tier {
        int target;
        int reward;
    };
    using Tiers = std::array<Tier, kAchievTierCount>;

    static CDataAchiev* create(AchievType type, int target1, int target2, int target3,
                               RewardType rewardType, int reward1, int reward2, int reward3);
    bool init(AchievType type, int target1, int target2, int target3, RewardType rewardType,
              int reward1, int reward2, int reward3);

    // Pairs target and reward by number: the Stars record gives 30 with 3000, 60 with 5000 and 90
    // with 8000. The array is a copy, so later setter calls do not reach it.
    Tiers getTiers() const {
        return {{{m_iAchiveLeve1, m_iHortationleve1},
                 {m_iAchiveLeve2, m_iHortationleve2},
                 {m_iAchiveLeve3, m_iHortationleve3}}};
    }

    AchievType getmAchiveType() const { return m_eAchiveType; }
    // Does not move the record in CDataApp's table, where the key stays the type it was built
    // with.
    void setmAchiveType(AchievType value) { m_eAchiveType = value; }
    int getmAchiveLeve1() const { return m_iAchiveLeve1; }
    void setmAchiveLeve1(int value) { m_iAchiveLeve1 = value; }
    int getmAchiveLeve2() const { return m_iAchiveLeve2; }
    void setmAchiveLeve2(int value) { m_iAchiveLeve2 = value; }
    int getmAchiveLeve3() const { return m_iAchiveLeve3; }
    void setmAchiveLeve3(int value) { m_iAchiveLeve3 = value; }
    RewardType getmHortationType() const { return m_eHortationType; }
    void setmHortationType(RewardType value) { m_eHortationType = value; }
    int getmHortationleve1() const { return m_iHortationleve1; }
    void setmHortationleve1(int value) { m_iHortationleve1 = value; }
    int getmHortationleve2() const { return m_iHortationleve2; }
    void setmHortationleve2(int value) { m_iHortationleve2 = value; }
    int getmHortationleve3() const { return m_iHortationleve3; }
    void setmHortationleve3(int value) { m_iHortationleve3 = value; }
    /// The target of the tier on offer, which the achievement's row keeps up to date.
    int getmAchiveLeve() const { return m_iAchiveLeve; }
    void setmAchiveLeve(int value) { m_iAchiveLeve = value; }
    int getmHortationleve() const { return m_iHortationleve; }
    void setmHortationleve(int value) { m_iHortationleve = value; }

private:
    AchievType m_eAchiveType = AchievType::ThreeStarLevels;
    int m_iAchiveLeve1 = 0;
    int m_iAchiveLeve2 = 0;
    int m_iAchiveLeve3 = 0;
    RewardType m_eHortationType = RewardType::None;
    int m_iHortationleve1 = 0;
    int m_iHortationleve2 = 0;
    int m_iHortationleve3 = 0;
    // Not set by init, so it is 0 until the setter is called.
    int m_iAchiveLeve = 0;
    int m_iHortationleve = 0;
};
