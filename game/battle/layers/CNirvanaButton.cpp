/*
 * Shows a gauge that fills from 0 to 100 percent and takes a tap only when full. recharge starts
 * the filling, recharging receives its progress and starts the glow at the end, and a tap empties
 * the gauge again and asks for the magic over the event bus. The count on the badge is read from
 * the user's data on entry and at each reload event.
 */
#include "game/battle/layers/CNirvanaButton.h"

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "game/battle/Frames.h"
#include "game/battle/Pooling.h"
#include "game/data/CDataUser.h"
#include "game/data/Events.h"
#include "libQel/action/CCallScale.h"
#include "libQel/common/CPoint.h"
#include "libQel/widget/CSlider.h"

namespace act = engine::act;

namespace {

constexpr engine::Size kSize{68.0f, 68.0f};
constexpr float kScale = 0.9f;
constexpr float kFullPercent = 100.0f;

// The empty gauge, its filling and the glow. pictureOf completes each stem with the number of the
// magic type.
constexpr const char* kEmptyStem = "magic_3_";
constexpr const char* kFullStem = "magic_4_";
constexpr const char* kGlowStem = "magic_5_";

} // namespace

bool CNirvanaButton::init(MagicType type) {
    // Must come first, since pictureOf reads it for the three pictures below.
    m_eMagicType = type;
    m_pGauge = qel::CSlider::create(pictureOf(kEmptyStem), pictureOf(kFullStem));
    m_pGlow = qel::CSprite::create(pictureOf(kGlowStem));
    if (!CSprite::init() || !addAll(*this, {m_pGauge, m_pGlow}) || !addBadge())
        return false;
    setContentSize(kSize);
    // Children are laid out in the square of 68 points and shrink with it, to 61.2 across.
    setScale(kScale);
    m_pGauge->setPosition(kSize.center());
    m_pGauge->setDirection(qel::Direction::Vertical);
    // The slider must not take the touch itself; the button handles it and keeps it from what lies
    // beneath.
    m_pGauge->setTouchEnabled(false);
    m_pGauge->setValue(0.0f);
    m_pGlow->setPosition(kSize.center());

    setTouchMode(qel::TouchMode::Swallow);
    setTouchEnabled(true);
    listenTouchEnded(this, &CNirvanaButton::onTouchEnded);
    load();
    // A new button starts empty too, so it cannot be used at once.
    recharge();
    return true;
}

std::string CNirvanaButton::pictureOf(const char* stem) const {
    return frameName(stem, static_cast<int>(m_eMagicType));
}

bool CNirvanaButton::addBadge() {
    constexpr engine::Vec2 kLabelPosition{33.0f, 26.0f};
    constexpr float kLabelScale = 0.5f;
    qel::CSprite* badge = qel::CSprite::create("share_166.png");
    if (!badge)
        return false;
    badge->setPosition({kSize.width, 0.0f});
    addChild(badge);
    m_pCountLabel = engine::BitmapLabel::create("", "font/num_state.fnt");
    m_pCountLabel->setScale(kLabelScale);
    m_pCountLabel->setPosition(kLabelPosition);
    badge->addChild(m_pCountLabel);
    return true;
}

void CNirvanaButton::onEnter() {
    CSprite::onEnter();
    // The magic factory fires this after spending a charge, which brings the number down.
    m_events.add(event::kReloadMagic, this, &CNirvanaButton::load);
    // Charges may have been bought in the shop, where this button heard nothing.
    load();
}

void CNirvanaButton::onExit() {
    CSprite::onExit();
    m_events.clear();
}

// Leaves the recharge alone: a button that was full stays full with its new pictures.
void CNirvanaButton::setMagicType(MagicType type) {
    m_eMagicType = type;
    refresh();
}

void CNirvanaButton::refresh() {
    qel::CSprite* filling = m_pGauge->getProgressSprite();
    m_pGauge->getBackgroundSprite()->setFrameByName(pictureOf(kEmptyStem));
    filling->setFrameByName(pictureOf(kFullStem));
    // The new filling is another piece of the sheet, so the slider needs its rectangle before it
    // redraws at the present value.
    m_pGauge->setProgressSpritTextureRect(filling->getTextureRect());
    m_pGauge->refresh();
    m_pGlow->setFrameByName(pictureOf(kGlowStem));
    load();
}

// The bomb has a count of its own; any other type shows that of the current dragon.
void CNirvanaButton::load() {
    m_pCountLabel->setText(std::to_string(m_eMagicType == MagicType::Nuclear
                                              ? CDataUser::getNuclearCount()
                                              : CDataUser::getCurDragonNirvanaCount()));
}

void CNirvanaButton::recharge() {
    m_bIsRechargeFull = false;
    // The blinking has no end of its own, so it is stopped here before the next filling starts
    // another.
    m_pGlow->stopAllActions();
    m_pGlow->setVisible(false);
    runAction(qel::CCallScale::create(kRechargeSeconds, 0.0f, kFullPercent, this,
                                      &CNirvanaButton::recharging));
}

void CNirvanaButton::recharging(float percent) {
    constexpr float kHalfBlinkSeconds = 0.5f;
    m_pGauge->setValue(percent);
    // The flag lets the first call at 100 percent through and no later one, so a single blink
    // runs.
    if (percent < kFullPercent || m_bIsRechargeFull)
        return;
    m_bIsRechargeFull = true;
    m_pGlow->setVisible(true);
    m_pGlow->runAction(act::forever(
        act::sequence({act::fadeIn(kHalfBlinkSeconds), act::fadeOut(kHalfBlinkSeconds)})));
}

void CNirvanaButton::onTouchEnded(qel::CSprite*, const engine::Touch& touch) {
    // The finger must also be lifted inside, so sliding off the button cancels the tap.
    if (!m_bIsRechargeFull || !isTouchInside(touch))
        return;
    // The gauge empties before the request is answered, so a refused one also costs the wait.
    recharge();
    auto* data = qel::CEventData::create();
    data->setInt(event::key::kMagicType, static_cast<int>(m_eMagicType));
    data->set(event::key::kTargetPoint, qel::CPoint::create(touch.location));
    qel::CEventBus::fireEvent(event::kGameFireMagic, data);
}
