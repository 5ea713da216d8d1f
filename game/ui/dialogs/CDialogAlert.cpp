/*
 * Drives an alert over the battle whose icon plays either a banner or a countdown. `show` sets the
 * type, which redraws the icon through `refresh`, then opens the dialog and, for the two timed
 * types, schedules `hide`. One test, `pausesBattle`, decides both the pause and that timer, so a
 * transparent alert gets neither and stays until it is hidden from outside.
 */
#include "game/ui/dialogs/CDialogAlert.h"

#include "game/battle/effects/CEffectFactory.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "game/ui/common/Placing.h"
#include "libQel/action/CCallDelay.h"
#include "libQel/action/CSetDisplayFrameName.h"

#include <array>

namespace act = engine::act;

namespace {

constexpr int kDimOpacity = 120;
constexpr float kBannerSeconds = 1.0f;
// Spans the whole countdown: 0.5 of lead, three beats of 0.1 + 0.5 + 0.2 and a last one of 0.2 +
// 0.5 + 0.2 make 3.8. Change it together with the beats, or the dialog hides too early or lingers.
constexpr float kCountdownSeconds = 3.8f;
constexpr float kCountdownLeadSeconds = 0.5f;

/// By SkillCode. Without a skill the banner stays what it was.
constexpr std::array kBanners{
    "", "share_267.png", "share_268.png", "share_269.png", "share_270.png", "share_148.png"};

/// One word of the countdown: it springs up, stands and shrinks away.
struct Beat {
    const char* frame;
    void (*playSound)();
    float growSeconds;
    float scale;
};
constexpr std::array<Beat, 4> kBeats{{
    {"share_159.png", CDialogAlert::playGameReadyCount, 0.1f, 1.0f},
    {"share_160.png", CDialogAlert::playGameReadyCount, 0.1f, 1.0f},
    {"share_161.png", CDialogAlert::playGameReadyCount, 0.1f, 1.0f},
    {"share_150.png", CDialogAlert::playGameReadyGo, 0.2f, 2.0f},
}};

engine::Action* play(const Beat& beat) {
    constexpr float kStandSeconds = 0.5f;
    constexpr float kShrinkSeconds = 0.2f;
    // The frame changes while the icon has no size, either before the first beat or after the last
    // one shrank it to zero, so the swap itself is not seen.
    return act::sequence({qel::CSetDisplayFrameName::create(beat.frame), act::call(beat.playSound),
                          act::easeElasticOut(act::scaleTo(beat.growSeconds, beat.scale)),
                          act::wait(kStandSeconds),
                          act::easeSineIn(act::scaleTo(kShrinkSeconds, 0.0f))});
}

} // namespace

bool CDialogAlert::init() {
    if (!CGameDialog::init("", Rank::Top, act::place(PointCenter)))
        return false;
    m_pEffectFactory = addAt(this, CEffectFactory::create());
    m_pIcon = addSprite(this, "");
    refresh();
    return true;
}

void CDialogAlert::show(AlertDialogType type) {
    // Drops the hide timer of an earlier alert, which would otherwise close this one too soon.
    stopAllActions();
    // The type comes before the opening, so that the pause taken on showing is judged by the new
    // type.
    setType(type);
    show();
    if (pausesBattle()) {
        const float seconds = type == AlertDialogType::Banner ? kBannerSeconds : kCountdownSeconds;
        runAction(qel::CCallDelay::create(seconds, this, &CDialogAlert::hide));
    }
}

void CDialogAlert::setType(AlertDialogType type) {
    m_eType = type;
    refresh();
    updatePause();
}

bool CDialogAlert::pausesBattle() const {
    return m_eType == AlertDialogType::Banner || m_eType == AlertDialogType::Countdown;
}

void CDialogAlert::refresh() {
    // A countdown still running would go on changing the frame and scale of the icon under the
    // next display.
    m_pIcon->stopAllActions();
    m_pIcon->setVisible(false);
    setBackgroundOpacity(m_eType == AlertDialogType::Transparent ? 0 : kDimOpacity);
    if (m_eType == AlertDialogType::Banner)
        playBanner();
    else if (m_eType == AlertDialogType::Countdown)
        playCountdown();
}

void CDialogAlert::playBanner() {
    // As an unsigned index a negative code would become huge, so the one comparison below guards
    // both ends of the table.
    const auto skill = static_cast<std::size_t>(Global::sharedCenter()->m_iSkillCode);
    if (skill < kBanners.size())
        m_pIcon->setDisplayFrameName(kBanners[skill]);
    // A countdown leaves the icon at scale zero, so the banner has to restore it.
    m_pIcon->setScale(1.0f);
    m_pIcon->setVisible(true);
    m_pEffectFactory->generate({}, effect::kTextBg);
}

void CDialogAlert::playCountdown() {
    std::vector<engine::Action*> steps{act::wait(kCountdownLeadSeconds)};
    for (const Beat& beat : kBeats)
        steps.push_back(play(beat));
    steps.push_back(act::hide());
    // The icon is visible from here on but has no size until the lead has passed and the first
    // beat grows it.
    m_pIcon->setScale(0.0f);
    m_pIcon->setVisible(true);
    m_pIcon->runAction(act::sequence(steps));
}

void CDialogAlert::playGameReadyCount() {
    CSoundFactory::playEffect(sound::kReadyCount);
}

void CDialogAlert::playGameReadyGo() {
    CSoundFactory::playEffect(sound::kReadyGo);
}
