/*
 * Builds a battle scene and links its layers, dialogs and events. `init` adds the wave bar, then
 * the layers, then the controls. Each entry subscribes to the battle's events, but only the first
 * starts the game; later ones also finish what a visit to the shop interrupted. Pause events are
 * counted, so that the layers run again only when the last pause is released.
 */
#include "game/ui/battle/CSceneGame.h"

#include "game/battle/layers/CLayerGameControl.h"
#include "game/battle/layers/CLayerGameFore.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/battle/CDialogPause.h"
#include "game/ui/battle/CWaveBar.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Stacking.h"
#include "game/ui/dialogs/CDialogAlert.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/dialogs/CDialogPrize.h"
#include "game/ui/hub/BattleRules.h"
#include "game/ui/hub/Purse.h"
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CShareButton.h"
#include "libQel/action/CShake.h"
#include "libQel/common/CPoint.h"

namespace {

constexpr float kTutorialDelaySeconds = 5.0f;
constexpr float kShakeSeconds = 0.6f;
constexpr float kShakeAmplitude = 8.0f;

/// The bomb and the dragons' skills. A burst that is paid in gold has reset the skill code.
bool deservesBanner(MagicType magic) {
    // Relies on the order of the enum: what lies from RedShot to GreenSkill goes on to the next
    // test, except FireRain.
    if (magic < MagicType::RedShot || magic > MagicType::GreenSkill || magic == MagicType::FireRain)
        return false;
    // Nuclear needs no skill code here; the others get a banner only while one is set.
    return magic == MagicType::Nuclear || Global::sharedCenter()->m_iSkillCode != SkillCode::None;
}

/// The back key agrees to leave, gives the revive up as its cross does, and refuses all else.
void answerByBackKey(CDialogConfirm& confirm) {
    if (confirm.getType() == ConfirmDialogType::LeaveBattle)
        confirm.doYes();
    else if (confirm.getType() == ConfirmDialogType::Revive)
        confirm.doClose();
    else
        confirm.doNo();
}

} // namespace

engine::Scene* CSceneGame::scene(int stage, int level) {
    return makeScene(create(stage, level));
}

bool CSceneGame::init(int stage, int level) {
    // The level is checked first, so a wrong one fails before the base or the saved stage and
    // level are touched.
    if (!isLevel(stage, level) || !CSceneBase::init())
        return false;
    listenClickKeyBack(this, &CSceneGame::onClickKeyBack);
    // Must come before the wave bar is made: its `init` already reads the current stage and level
    // for its label.
    CDataUser::setCurrentStage(stage);
    CDataUser::setCurrentLevel(level);
    m_iStage = stage;
    m_iLevel = level;

    // First, so that it hears of the monsters that the battle loads as it enters.
    addAt(this, CWaveBar::create(), scaleToScreen({460, 605}), depth::kWaveBar);
    if (!addLayers())
        return false;
    addDisplay();
    return true;
}

bool CSceneGame::addLayers() {
    m_pLayerGameMain = CLayerGameMain::create(m_iStage, m_iLevel);
    m_pLayerGameControl = CLayerGameControl::create();
    m_pLayerGameFore = CLayerGameFore::create();
    addChild(m_pLayerGameMain);
    addChild(m_pLayerGameControl);
    addChild(m_pLayerGameFore);
    return m_pLayerGameMain && m_pLayerGameControl && m_pLayerGameFore;
}

// Among dialogs of one rank, the one added later is drawn on top and gets a touch first.
void CSceneGame::addDisplay() {
    addButton(this, CShareButton::create(ShareButtonType::Pause), CShareButton::cornerPlace(),
              {this, &CSceneGame::onTouchButtonPause});
    m_pDialogPause = addAt(this, CDialogPause::create(), {}, depth::kPauseDialog);
    m_pDialogPrize = addAt(this, CDialogPrize::create(), {}, depth::kDialog);
    m_pDialogGuide = addAt(this, CDialogGuide::create(), {}, depth::kGuide);

    auto* assetBar =
        addAt(this, CAssetBar::create(), CAssetBar::cornerPlace(), depth::kBattleAssetBar);
    assetBar->setIsShowHero(true);
    assetBar->setIsShowIndicator(true);
    assetBar->setIsShowPlus(false);

    m_pDialogGameAlert = addAt(this, CDialogAlert::create(), {}, depth::kBattleAlert);
}

void CSceneGame::onEnter() {
    CSceneBase::onEnter();
    // Comes before `startGame`, so that events fired while the game starts are heard.
    subscribe();
    // Entering has set every node going again.
    if (isBattlePaused()) {
        m_pLayerGameMain->pause();
        m_pLayerGameControl->pause();
    }
    // `exchange` sets the flag and gives its old value: false on the first entry, which starts the
    // game, and true from then on.
    if (!std::exchange(m_bIsStarted, true)) {
        m_pLayerGameMain->startGame();
        m_pDialogGameAlert->show(AlertDialogType::Countdown);
    }
    CSoundFactory::stopBackgroundMusic();
    // The wait begins anew at each entry until `upDateTime` has marked the guide as seen.
    if (m_iStage == 1 && m_iLevel == 1 && !CDataUser::getPlayerGuideLevelone())
        schedule(&CSceneGame::upDateTime, kTutorialDelaySeconds);
    retryAfterShop();

    Global::sharedCenter()->m_iBulletPower = 0;
    Global::sharedCenter()->m_fPowerTime = 0.0f;
}

void CSceneGame::onExit() {
    CSceneBase::onExit();
    // Leaving within the five seconds drops the wait, and the next `onEnter` starts it afresh if
    // the guide is still unseen.
    unschedule(&CSceneGame::upDateTime);
}

void CSceneGame::subscribe() {
    m_subscriptions.add(event::kGamePause, this, &CSceneGame::onGamePause);
    m_subscriptions.add(event::kGameResume, this, &CSceneGame::onGameResume);
    m_subscriptions.add(event::kGameBeforeFireMagic, this, &CSceneGame::onBeforeFireMagic);
    m_subscriptions.add(event::kGameSceneShake, this, &CSceneGame::onShake);
    m_subscriptions.add(event::kGamePrize, this, &CSceneGame::onGamePrize);
    m_subscriptions.add(event::kGameGuide, this, &CSceneGame::onGameGuide);
}

// Each detour is cleared only after its retry, so that a second shortage does not reopen the shop.
void CSceneGame::retryAfterShop() {
    Global* global = Global::sharedCenter();
    if (global->m_iShopDetour == ShopDetour::Nuclear)
        fireNuclear(kDiamondsPerCharge);
    else if (global->m_iShopDetour == ShopDetour::Nirvana)
        fireNirvana(kDiamondsPerCharge);
    global->m_iShopDetour = ShopDetour::None;

    if (!global->m_bRevivePending)
        return;
    // No price, or too few diamonds, ends the battle as lost. At a price of 20, a player with 20
    // is revived and one with 19 loses.
    const std::optional<int> price = getRevivePrice();
    if (price && CDataUser::getDiamontCount() >= *price)
        revive(*price);
    else
        m_pLayerGameMain->loseGame();
    // Cleared on both ways out, so that the next entry does not settle the same revive again.
    global->m_bRevivePending = false;
}

void CSceneGame::upDateTime(float) {
    // Marked as seen when it opens, not when it is finished, so a player who leaves halfway does
    // not get it again.
    CDataUser::setPlayerGuideLevelone(true);
    m_pDialogGuide->show(GuideDialogType::Fire);
    // `schedule` repeats every five seconds; this makes it a single call.
    unschedule(&CSceneGame::upDateTime);
}

void CSceneGame::onGamePause() {
    ++m_iPauseDepth;
    m_pLayerGameMain->pause();
    m_pLayerGameControl->pause();
    m_pLayerGameFore->pause();
}

void CSceneGame::onGameResume() {
    // With two pauses held, the first resume takes the depth from 2 to 1 and returns, and the
    // second reaches 0 and sets the layers going. Each resume must therefore answer one earlier
    // pause.
    if (--m_iPauseDepth != 0)
        return;
    m_pLayerGameMain->resume();
    m_pLayerGameControl->resume();
    m_pLayerGameFore->resume();
}

void CSceneGame::onBeforeFireMagic(qel::CEventData* payload) {
    const auto magic = readNumber<MagicType>(payload, event::key::kMagicType);
    // A payload without a magic type gives nothing and is ignored.
    if (magic && deservesBanner(*magic))
        m_pDialogGameAlert->show(AlertDialogType::Banner);
}

void CSceneGame::onShake() {
    engine::log::info("[CSceneGame::onShake]");
    // A new shake replaces a running one, so that two never move the scene at once. The one cut
    // short may leave it off its place, which the closing `place` puts right by setting the
    // origin.
    stopAllActions();
    runAction(engine::act::sequence(
        {qel::CShake::create(kShakeSeconds, kShakeAmplitude), engine::act::place({})}));
}

void CSceneGame::onGamePrize() {
    m_pDialogPrize->show();
}

void CSceneGame::onGameGuide(qel::CEventData* payload) {
    const auto type = readNumber<GuideDialogType>(payload, event::key::kGuideType);
    const auto* target = readObject<qel::CPoint>(payload, event::key::kTargetPoint);
    // Both are needed: an event without a target point opens no hint, even for a type with a place
    // of its own.
    if (type && target)
        m_pDialogGuide->show(*type, target->point);
}

void CSceneGame::onTouchButtonPause() {
    m_pDialogPause->show();
}

void CSceneGame::onClickKeyBack() {
    // The inherited check comes first and can refuse the key altogether.
    if (!doClickKeyBack())
        return;
    // An open confirm dialog takes the key before anything else, and nothing beneath it reacts.
    if (getDialogConfirm()->getIsShow()) {
        answerByBackKey(*getDialogConfirm());
        return;
    }
    m_pDialogPrize->doClose();
    // From a running battle, the first press opens the menu, the second asks whether to leave, and
    // the third agrees through `answerByBackKey`.
    if (m_pDialogPause->getIsShow())
        askToConfirm(ConfirmDialogType::LeaveBattle);
    else
        m_pDialogPause->show();
}
