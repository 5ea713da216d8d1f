/*
 * Builds the end-of-level board anew for each result. The two side pictures made in `init` stay,
 * while everything under `m_pContent` is replaced. `show` stores the result, looks up its level
 * and picks the win or the loss layout, then changes the music for a matching sound. The button
 * handlers run later and read `m_result` and `m_pLevel`, so both must describe the result on
 * screen.
 */
#include "game/ui/dialogs/CDialogResult.h"

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/dialogs/ResultPictures.h"
#include "game/ui/hub/CSceneBase.h"
#include "libQel/action/CShake.h"

using engine::Vec2;

namespace {

constexpr float kButtonRow = -265.0f;
constexpr Vec2 kWinPicturePlace{-180, -10};
constexpr Vec2 kLossPicturePlace{-180, 30};

/// The last level with monsters in it.
constexpr int kFinalStage = 3;
constexpr int kFinalLevel = 12;

constexpr ButtonLook exitButton(const char* icon) {
    return {"share_001.png", "share_002.png", icon, kSilentButton};
}

void addGoldButton(engine::Node* picture, const char* title, Vec2 position,
                   const TapHandler& onTap) {
    const ButtonLook look{"share_220.png", "share_221.png", title, kSilentButton};
    qel::CButton* button = addButton(picture, look, position, onTap);
    // The shimmer is a child of the button and sits at half the button's width and height, so it
    // covers the button and moves with it.
    addShimmer(button, "share_", 221, 225, pointIn(button));
}

} // namespace

bool CDialogResult::init() {
    if (!CGameDialog::init("", Rank::Ordinary, dropIn()))
        return false;
    addSprite(this, "share_110.png", {-235, 27})->setFlippedX(true);
    addSprite(this, "share_110.png", {239, 27});
    m_pContent = addSprite(this, "");
    return true;
}

void CDialogResult::show(const LevelResult& result) {
    show();
    m_result = result;
    // Without this a second result would pile its pictures and buttons on those of the first.
    m_pContent->removeAllChildren();

    m_pLevel = CDataApp::getDataLevel(result.stage, result.level);
    // The null test also protects `onTouchButtonContinute`, which follows `m_pLevel` unchecked:
    // its button is added only by `showWin`.
    const bool isWin = result.isWin && m_pLevel;
    if (isWin)
        showWin();
    else
        showLoss();
    CSoundFactory::stopBackgroundMusic();
    CSoundFactory::playEffect(isWin ? sound::kWin : sound::kLose);
}

void CDialogResult::showWin() {
    addAt(m_pContent, makeWinPicture(m_result, [this] { shake(); }), kWinPicturePlace);
    // After the final level there is nothing to go on to, so the next button is left out and the
    // two others stand evenly about the middle.
    if (m_result.stage == kFinalStage && m_result.level == kFinalLevel) {
        addExitButtons(-105, 105);
        return;
    }
    // With the next button the row has three places 210 apart: map at -210, restart at 0, next at
    // 210.
    addExitButtons(-210, 0);
    addButton(m_pContent, exitButton("share_024.png"), {210, kButtonRow},
              {this, &CDialogResult::onTouchButtonContinute});
}

void CDialogResult::showLoss() {
    Node* picture = addAt(m_pContent, makeLossPicture([this] { shake(); }), kLossPicturePlace);
    // The gold buttons hang on the loss picture, so their positions count in its space, unlike
    // those of the exit buttons, which hang on `m_pContent`.
    addGoldButton(picture, "ui_705.png", {480, 126}, onTouchButtonUpGrade);
    addGoldButton(picture, "ui_704.png", {480, 6},
                  {this, &CDialogResult::onTouchButtonQuickUpGrade});
    addExitButtons(-140, 140);
}

void CDialogResult::addExitButtons(float mapX, float restartX) {
    addButton(m_pContent, exitButton("share_100.png"), {mapX, kButtonRow}, onTouchButtonLevel);
    addButton(m_pContent, exitButton("share_028.png"), {restartX, kButtonRow},
              {this, &CDialogResult::onTouchButtonRestart});
}

void CDialogResult::onTouchButtonLevel() {
    leaveBattle();
}

void CDialogResult::onTouchButtonRestart() const {
    replaceBattle(m_result.stage, m_result.level);
}

void CDialogResult::onTouchButtonContinute() const {
    replaceBattle(m_pLevel->getNextStage(), m_pLevel->getNextLevel());
}

void CDialogResult::onTouchButtonUpGrade() {
    // Raised before the battle is left, so that it already stands when the scene changes.
    Global::sharedCenter()->m_bGotoMagic = true;
    leaveBattle();
}

void CDialogResult::onTouchButtonQuickUpGrade() {
    CSceneBase::grantHighestLevelFor(*this, &Global::m_bSkillMaxPending,
                                     CDataUser::getCurrentDragon());
}

// The win and loss pictures receive this as a callback. It moves the whole dialog, not just the
// picture that calls it.
void CDialogResult::shake() {
    constexpr float kSeconds = 0.2f;
    constexpr float kAmplitude = 5.0f;
    runAction(qel::CShake::create(kSeconds, kAmplitude));
    CSoundFactory::playEffect(sound::kStarExplosion);
}
