/*
 * Draws what lies over the battle: dropped pickups, the rings of the stronger shots, the skill's
 * corner flash and the banner for an advance point. All of it is driven by events subscribed in
 * onEnter() and dropped in onExit(). A bullet event starts refresh(), which follows the power time
 * in Global and unschedules itself when that runs out.
 */
#include "game/battle/layers/CLayerGameFore.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/items/CPrizeFactory.h"
#include "game/battle/layers/CCornerFlash.h"
#include "game/battle/monsters/CMonster.h"
#include "game/battle/monsters/MonsterKinds.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/common/CRandom.h"

namespace act = engine::act;

namespace {

const char* cornerPictureOf(DragonId dragon) {
    constexpr std::array kPictures{"fire_angle.png", "ice_angle.png", "fog_angle.png",
                                   "smoke_angle.png"};
    // Anything that is not a dragon gets the first picture, which keeps the index within the
    // array.
    return kPictures[isDragon(dragon) ? indexOf(dragon) : 0];
}

const char* bannerPictureOf(DragonId dragon) {
    if (dragon == DragonId::Red)
        return "ui_622_red.png";
    return dragon == DragonId::Blue ? "ui_623_blue.png" : "ui_624_green.png";
}

// Visibility stands for running here. A ring already in the wanted state is left alone, or
// refresh() would start it again at every call.
void setRunning(CEffectFollow& ring, bool isWanted) {
    if (isWanted == ring.isVisible())
        return;
    if (isWanted)
        ring.run();
    else
        ring.stop();
}

/// Stray shots and blasts also kill beyond the screen's edge, where no finger could take a pickup.
engine::Vec2 withinReach(engine::Vec2 point) {
    // On a screen 960 wide, a kill at x = -50 drops its pickup at 30, and one at 1000 drops it at
    // 930.
    constexpr float kMargin = 30.0f;
    return {std::clamp(point.x, kMargin, ScreenSize.width - kMargin),
            std::clamp(point.y, kMargin, ScreenSize.height - kMargin)};
}

} // namespace

CLayerGameFore* CLayerGameFore::create() {
    return engine::create<CLayerGameFore>();
}

bool CLayerGameFore::init() {
    engine::log::info("[CLayerGameFore::init()]");
    m_pSkillCorners = CCornerFlash::create(cornerPictureOf(CDataUser::getCurrentDragon()),
                                           CCornerFlash::DrawnFor::TopLeft);
    m_pBanner = qel::CSprite::create();
    m_pPrizes = CPrizeFactory::create();
    CEffectFollowFactory* rings = CEffectFollowFactory::create();
    if (!CLayer::init() || !addAll(*this, {m_pSkillCorners, m_pBanner, m_pPrizes, rings}))
        return false;

    m_pEffectBullet = rings->generate(effect::kBullet);
    m_pEffectBulletEnd = rings->generate(effect::kBulletEnd);
    // refresh() and onExit() use both rings without checking them, so the layer must not come into
    // being without them.
    if (!m_pEffectBullet || !m_pEffectBulletEnd)
        return false;
    m_pEffectBullet->setPosition(dragonPlace());
    m_pEffectBulletEnd->setPosition(dragonPlace());
    return true;
}

void CLayerGameFore::onEnter() {
    CLayer::onEnter();
    m_events.add(event::kLoadPrize, this, &CLayerGameFore::onLoadPrize);
    m_events.add(event::kSkillEffect, this, &CLayerGameFore::onSkillEffect);
    m_events.add(event::kBulletEffect, this, &CLayerGameFore::onBullteEffect);
    m_events.add(event::kCreamEffect, this, &CLayerGameFore::doAction);
}

void CLayerGameFore::onExit() {
    CLayer::onExit();
    m_events.clear();
    // The rings and the schedule are not subscriptions, so clear() does not end them.
    m_pEffectBullet->stop();
    m_pEffectBulletEnd->stop();
    unschedule(&CLayerGameFore::refresh);
}

// Rolls for a drop only when the payload has a monster and its kind has one to give. With a
// percentChance of 30, a roll below 30 drops the pickup and a roll of 30 or more does not.
void CLayerGameFore::onLoadPrize(qel::CEventData* data) {
    constexpr int kCertain = 100;
    const CMonster* monster = data ? data->get<CMonster>(event::key::kMonster) : nullptr;
    const std::optional<Drop> drop = monster ? dropOf(monster->getId()) : std::nullopt;
    if (!drop || qel::CRandom::get(kCertain) >= drop->percentChance)
        return;

    // The guide dialog gets this same moved point, so that it refers to where the pickup really
    // lies.
    const engine::Vec2 point = withinReach(monster->getPosition());
    CSoundFactory::playEffect(sound::kDropOut);
    m_pPrizes->generate(drop->prize, point);
    if (drop->prize == PrizeType::Power)
        promptOnce(PlayerGuide::Leveltwo, GuideDialogType::PowerPickup, point);
    else if (drop->prize == PrizeType::Nirvana)
        promptOnce(PlayerGuide::Levelthree, GuideDialogType::NirvanaPickup, point);
}

void CLayerGameFore::onSkillEffect() {
    m_pSkillCorners->flash();
}

void CLayerGameFore::onBullteEffect() {
    schedule(&CLayerGameFore::refresh);
}

// Picks the ring from the time left, which it reads but does not count down. With 15 seconds the
// main ring runs until 3 are left, then the ending ring takes over, and at zero both stop. A new
// pickup during the ending raises the time again and so brings the main ring back.
void CLayerGameFore::refresh(float) {
    constexpr float kEndingSeconds = 3.0f;
    const float secondsLeft = Global::sharedCenter()->m_fPowerTime;
    setRunning(*m_pEffectBullet, secondsLeft > kEndingSeconds);
    setRunning(*m_pEffectBulletEnd, secondsLeft > 0.0f && secondsLeft <= kEndingSeconds);
    if (secondsLeft <= 0.0f)
        unschedule(&CLayerGameFore::refresh);
}

// Slides the banner in from the right, holds it and slides it out again, 3.6 seconds in all. A
// payload without a dragon counts as 0.
void CLayerGameFore::doAction(qel::CEventData* data) {
    constexpr engine::Vec2 kStart{960.0f, 480.0f};
    constexpr engine::Vec2 kShown{840.0f, 480.0f};
    constexpr engine::Vec2 kGone{1080.0f, 480.0f};
    constexpr float kInSeconds = 0.2f;
    constexpr float kShownSeconds = 3.0f;
    constexpr float kOutSeconds = 0.4f;

    const int cream = data ? data->getInt(event::key::kCream).value_or(0) : 0;
    m_pBanner->setFrameByName(bannerPictureOf(static_cast<DragonId>(cream)));
    // A second advance point during the show starts the banner over, instead of having two moves
    // pull at it.
    m_pBanner->stopAllActions();
    m_pBanner->setPosition(scaleToScreen(kStart));
    // Hidden once gone, since a narrow screen would still show a part of it there.
    m_pBanner->runAction(act::sequence(
        {act::show(), act::moveTo(kInSeconds, scaleToScreen(kShown)), act::wait(kShownSeconds),
         act::moveTo(kOutSeconds, scaleToScreen(kGone)), act::hide()}));
}
