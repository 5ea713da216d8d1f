/*
 * Builds an achievement record by copying the type, three targets, one reward type and three
 * rewards into its fields; the target and reward on offer are not among them and stay at 0 until
 * their setters are called.
 */
#include "game/data/CDataAchiev.h"

CDataAchiev* CDataAchiev::create(AchievType type, int target1, int target2, int target3,
                                 RewardType rewardType, int reward1, int reward2, int reward3) {
    return engine::create<CDataAchiev>(type, target1, target2, target3, rewardType, reward1,
                                       reward2, reward3);
}

bool CDataAchiev::init(AchievType type, int target1, int target2, int target3,
                       RewardType rewardType, int reward1, int reward2, int reward3) {
    m_eAchiveType = type;
    m_iAchiveLeve1 = target1;
    m_iAchiveLeve2 = target2;
    m_iAchiveLeve3 = target3;
    m_eHortationType = rewardType;
    m_iHortationleve1 = reward1;
    m_iHortationleve2 = reward2;
    m_iHortationleve3 = reward3;
    return true;
}
