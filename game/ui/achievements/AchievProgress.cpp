#include "game/ui/achievements/AchievProgress.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"

#include <algorithm>

namespace {

int countFor(AchievType type) {
    switch (type) {
    case AchievType::ThreeStarLevels:
        return CDataUser::getThreeStarCount();
    case AchievType::Stars:
        return CDataUser::getAllStar();
    case AchievType::ItemsDestroyed:
        return CDataUser::getAllDestoryBuilding();
    case AchievType::GoldGained:
        return CDataUser::getAllGainGold();
    case AchievType::MonstersDestroyed:
        return CDataUser::getAllDestoryMonster();
    case AchievType::Cups:
        return CDataUser::getAllCup();
    case AchievType::MoreCups:
        return 0;
    case AchievType::BlueShotLevel:
        return CDataUser::getMagicLevel(MagicType::BlueShot);
    case AchievType::IceBombLevel:
        return CDataUser::getMagicLevel(MagicType::IceBomb);
    case AchievType::PoisonBombLevel:
        return CDataUser::getMagicLevel(MagicType::PoisonBomb);
    }
    return 0;
}

} // namespace

AchievProgress::AchievProgress(AchievType type)
    : m_iCount(countFor(type)), m_iClaimed(CDataUser::getAchievTier(type)) {
    const CDataAchiev& record = *CDataApp::getDataAchiev(type);
    m_targets = {record.getmAchiveLeve1(), record.getmAchiveLeve2(), record.getmAchiveLeve3()};
    m_rewards = {record.getmHortationleve1(), record.getmHortationleve2(),
                 record.getmHortationleve3()};
}

int AchievProgress::countCrowns() const {
    return static_cast<int>(
        std::ranges::count_if(m_targets, [this](int target) { return m_iCount >= target; }));
}

bool isAnyRewardWaiting() {
    return std::ranges::any_of(kListedAchievements,
                               [](AchievType type) { return AchievProgress(type).isClaimable(); });
}
