#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/data/CDataAchiev.h"
#include "game/ui/achievements/AchievProgress.h"
#include "game/ui/achievements/CAchiveButton.h"
#include "libQel/widget/CSlider.h"

/// One achievement's row: a crown for each target reached, the goal and the reward of the tier on
/// offer, and either the way still to go, a claim button or the seal of a finished achievement.
class CAchievItemBar : public qel::CSprite {
public:
    static CAchievItemBar* create(AchievType type) { return engine::create<CAchievItemBar>(type); }
    bool init(AchievType type);

    AchievType getType() const { return m_pRecord->getmAchiveType(); }

    void onEnter() override;

private:
    void addCrowns();
    void addReward();
    void addProgress();

    void refresh();
    void showProgress(const AchievProgress& progress);
    /// Claims the tier on offer.
    void onTouchLingqu();

    engine::Ptr<CDataAchiev> m_pRecord;
    std::array<qel::CSprite*, kAchievTierCount> m_crowns{};
    engine::BitmapLabel* m_pGoalLabel = nullptr;
    qel::CSprite* m_pRewardCaption = nullptr;
    engine::BitmapLabel* m_pRewardLabel = nullptr;
    qel::CSlider* m_pProgressBar = nullptr;
    engine::BitmapLabel* m_pProgressLabel = nullptr;
    CAchiveButton* m_pClaimButton = nullptr;
    qel::CSprite* m_pDoneSeal = nullptr;
};
