/*
 * Builds and updates the row of one achievement. init creates every part once; refresh then sets
 * texts, crowns and visibility from a fresh AchievProgress, both when the row is made and each
 * time it enters the scene. A touch on the claim button raises the saved tier, fires an event that
 * carries the record, and refreshes the row for the next tier.
 */
#include "game/ui/achievements/CAchievItemBar.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Payloads.h"

namespace {

/// In the goal's font each letter stands for the words before or after the number.
struct Wording {
    const char* heading;
    const char* before;
    const char* after;
};

/// By AchievType.
constexpr std::array<Wording, kAchievCount> kWordings{{
    {"achievement_rey00.png", "a", "b"},
    {"achievement_rey10.png", "c", "d"},
    {"achievement_rey20.png", "e", "f"},
    {"achievement_rey30.png", "c", "g"},
    {"achievement_rey40.png", "h", "i"},
    {"achievement_rey60.png", "a", "l"},
    {"achievement_rey60.png", "", ""},
    {"achievement_rey70.png", "n", "m"},
    {"achievement_rey80.png", "o", "m"},
    {"achievement_rey90.png", "p", "m"},
}};

// What the other two fonts draw for a letter.
constexpr const char* kCoinGlyph = "g";
constexpr const char* kDiamondGlyph = "d";
constexpr const char* kSlashGlyph = "l";

constexpr MarkFrames kCrown{"achievement_huangguan1.png", "achievement_huangguan2.png"};

struct CrownPlace {
    engine::Vec2 position;
    float scale;
};

constexpr std::array<CrownPlace, kAchievTierCount> kCrownPlaces{
    {{{50, 55}, 0.8f}, {{110, 80}, 1.0f}, {{170, 55}, 0.8f}}};

/// The progress bar, and the claim button that takes its place.
constexpr engine::Vec2 kProgressPlace{700, 85};

const Wording& wordingOf(AchievType type) {
    // The enum value is the index, so the table needs one row for each type, in the order of the
    // enum.
    return kWordings[static_cast<std::size_t>(type)];
}

} // namespace

bool CAchievItemBar::init(AchievType type) {
    m_pRecord = CDataApp::getDataAchiev(type);
    // The record is checked first because getType and refresh read it without a check of their
    // own.
    if (!m_pRecord || !CSprite::init("achievement_fweew.png"))
        return false;
    addCrowns();
    addSprite(this, wordingOf(type).heading, {350, 80});
    m_pGoalLabel = addLabel(this, "font/num_achievtwo.fnt", {350, 35});
    addReward();
    addProgress();
    // Has to come last, since it writes to the crowns, labels, button, seal and bar made above.
    refresh();
    return true;
}

void CAchievItemBar::addCrowns() {
    for (std::size_t i = 0; i < m_crowns.size(); ++i) {
        m_crowns[i] = addSprite(this, kCrown.unlit, kCrownPlaces[i].position);
        m_crowns[i]->setScale(kCrownPlaces[i].scale);
    }
}

void CAchievItemBar::addReward() {
    m_pClaimButton = addButton(this, CAchiveButton::create(), kProgressPlace,
                               {this, &CAchievItemBar::onTouchLingqu});
    m_pRewardCaption = addSprite(this, "achievement_jiangshang.png", {645, 37});
    m_pRewardLabel = addLabel(this, "font/num_achiev.fnt", {720, 35});
    m_pDoneSeal = addSprite(this, "achievement_done.png", {750, 70});
    // The button and the seal start hidden because refresh returns early for MoreCups and would
    // otherwise leave both showing.
    m_pClaimButton->setVisible(false);
    m_pDoneSeal->setVisible(false);
}

void CAchievItemBar::addProgress() {
    m_pProgressBar =
        addAt(this, qel::CSlider::create("achievement_chegnjiu2.png", "achievement_chengjiu1.png"),
              kProgressPlace);
    // The first showProgress of an achievement under way replaces this value; a MoreCups row keeps
    // it.
    m_pProgressBar->setValue(50.0f);
    // The slider serves as a display here, so the player must not be able to move it.
    m_pProgressBar->setTouchEnabled(false);
    m_pProgressLabel = addLabel(this, "font/num_achievone.fnt", {700, 80});
}

void CAchievItemBar::onEnter() {
    CSprite::onEnter();
    // The counts may have changed while the row was out of the scene.
    refresh();
}

void CAchievItemBar::refresh() {
    // This one has a record, but nothing is counted for it.
    if (getType() == AchievType::MoreCups)
        return;
    const AchievProgress progress(getType());
    // The record carries the target on offer, or the last one when all are claimed. The claim
    // event depends on this value, so it has to be written at every refresh.
    m_pRecord->setmAchiveLeve(progress.getTarget());
    lightMarks(m_crowns, progress.countCrowns(), kCrown);

    const Wording& wording = wordingOf(getType());
    // A target of 20 with the letters "a" and "b" gives "a20b".
    m_pGoalLabel->setText(wording.before + std::to_string(progress.getTarget()) + wording.after);
    const bool paysDiamonds = m_pRecord->getmHortationType() == RewardType::Diamonds;
    m_pRewardLabel->setText(std::to_string(progress.getReward()) +
                            (paysDiamonds ? kDiamondGlyph : kCoinGlyph));

    m_pRewardCaption->setVisible(!progress.isDone());
    m_pRewardLabel->setVisible(!progress.isDone());
    m_pDoneSeal->setVisible(progress.isDone());
    m_pClaimButton->setVisible(progress.isClaimable());
    showProgress(progress);
}

void CAchievItemBar::showProgress(const AchievProgress& progress) {
    // What remains after the other two states: a finished achievement is never claimable, so
    // exactly one of bar, button and seal is visible.
    const bool isUnderWay = !progress.isDone() && !progress.isClaimable();
    m_pProgressBar->setVisible(isUnderWay);
    m_pProgressLabel->setVisible(isUnderWay);
    if (!isUnderWay)
        return;
    const int count = progress.getCount();
    // The multiplication comes first because count is below the target here, and count / target
    // would be 0 in whole numbers. A count of 7 with a target of 20 gives 35; fractions are cut
    // off, so the bar stays below 100 until the target is reached.
    const int percent = 100 * count / progress.getTarget();
    m_pProgressBar->setValue(static_cast<float>(percent));
    m_pProgressLabel->setText(std::to_string(count) + kSlashGlyph +
                              std::to_string(progress.getNextTarget()));
}

void CAchievItemBar::onTouchLingqu() {
    // The button shows only while a tier can be claimed, which keeps the saved tier from passing
    // the tier count.
    CDataUser::setAchievTier(getType(), CDataUser::getAchievTier(getType()) + 1);
    // The record still names the target of the tier just claimed.
    qel::CEventBus::fireEvent(event::kAchievReward,
                              makePayload(event::key::kAchievData, m_pRecord));
    // Tiers are claimed one at a time. With targets of 10, 20 and 30 and a count of 25, the button
    // stays after the first claim, and after the second the bar returns at 83 percent.
    refresh();
}
