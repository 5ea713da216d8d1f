/*
 * Runs the settings scene: two sound switches and the reset on one tab, lifetime records on the
 * other. `init` builds the panels without values, and `refresh` fills them from `CDataUser` on
 * each entry and again after a reset. A reset goes from the button to the question, then through a
 * short delayed action to `resetUserData`. The dialog's type marks how far it has come, and the
 * back key is judged by it.
 */
#include "game/ui/settings/CSceneSetting.h"

#include "game/data/CDataUser.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/menu/CMenuBackdrop.h"
#include "game/ui/menu/Tabs.h"
#include "libQel/action/CCallDelay.h"

namespace {

constexpr engine::Vec2 kFirstTabPlace{550.0f, 547.0f};
constexpr float kTabStep = 150.0f;
constexpr engine::Vec2 kPanelPlace{494.0f, 290.0f};
constexpr float kFadeInSeconds = 0.05f;
constexpr float kResetSeconds = 0.2f;

// One line of the records tab. `read` is a function rather than a value, so the figure is fetched
// afresh at each `refresh`.
struct Record {
    const char* icon;
    const char* caption;
    int (*read)();
};

// The order here is the order on screen, and also ties each label to its reader: `refresh` uses
// one index for both `m_recordLabels` and this table. A fifth record needs only a new row here, as
// far as the code goes, but would stand at y = 24 on the panel.
constexpr Record kRecords[] = {
    {"share_077.png", "share_078.png", CDataUser::getAllStar},
    {"share_079.png", "share_080.png", CDataUser::getAllGainGold},
    {"share_081.png", "share_082.png", CDataUser::getAllDestoryMonster},
    {"share_083.png", "share_084.png", CDataUser::getAllDestoryBuilding},
};
constexpr engine::Vec2 kFirstRecordPlace{363.0f, 344.0f};
constexpr float kRecordStep = 80.0f;
constexpr float kRecordTextScale = 0.6f;

qel::CSprite* makePanel() {
    qel::CSprite* panel = qel::CSprite::create("share_029.png");
    panel->setPosition(scaleToScreen(kPanelPlace));
    return panel;
}

qel::CSwitch* makeSwitch() {
    return qel::CSwitch::create("share_070.png", "share_069.png", "share_071.png");
}

} // namespace

engine::Scene* CSceneSetting::scene() {
    return makeScene(create());
}

bool CSceneSetting::init() {
    if (!CSceneMenu::init())
        return false;
    // Started here and not in `onEnter`, so the valley fades in for a new scene but not when a
    // kept one is pushed again.
    getBackdrop()->fadeIn(kFadeInSeconds);
    qel::CTab* tabs = addAt(this, qel::CTab::create());
    layOutTabs(*tabs, kFirstTabPlace, kTabStep);
    addTab(*tabs, kBoardTab, {"share_061.png", "share_060.png"}, makeOptionsPanel());
    addTab(*tabs, kBoardTab, {"share_065.png", "share_064.png"}, makeRecordsPanel());
    tabs->selectTabItem(0);

    // Added after the tabs, and needed before the first `onEnter`, which hides it.
    m_pDialogReset = addAt(this, CDialogConfirm::create());
    m_pDialogReset->listenYes(this, &CSceneSetting::onConfirmResetYes);
    return true;
}

qel::CSprite* CSceneSetting::makeOptionsPanel() {
    qel::CSprite* panel = makePanel();
    addSprite(panel, "share_067.png", {134, 244});
    m_pSoundSwitch = addAt(panel, makeSwitch(), {232, 244});
    m_pSoundSwitch->listenChange(this, &CSceneSetting::onSoundSwitchChange);
    addSprite(panel, "share_066.png", {449, 244});
    m_pMusicSwitch = addAt(panel, makeSwitch(), {544, 244});
    m_pMusicSwitch->listenChange(this, &CSceneSetting::onMusicSwitchChange);
    addButton(panel, {"share_001.png", "share_001.png", "share_068.png", kSilentButton}, {363, 126},
              {this, &CSceneSetting::onTouchButtonReset});
    return panel;
}

// Makes one strip per row of `kRecords`, going down by 80 each time: y = 344, 264, 184, 104. The
// labels stay empty here and are kept in `m_recordLabels` in the same order as the rows.
qel::CSprite* CSceneSetting::makeRecordsPanel() {
    qel::CSprite* panel = makePanel();
    engine::Vec2 place = kFirstRecordPlace;
    for (const Record& record : kRecords) {
        qel::CSprite* strip = addSprite(panel, "share_076.png", place);
        addSprite(strip, record.icon, {36, 32});
        addSprite(strip, record.caption, {128, 32});
        m_recordLabels.emplace_back(
            addLabel(strip, font::kState, {462, 35}, kAnchorLeft, kRecordTextScale));
        place.y -= kRecordStep;
    }
    return panel;
}

void CSceneSetting::onEnter() {
    CSceneMenu::onEnter();
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    // A question that was left with the back key is not asked again.
    m_pDialogReset->hide();
    refresh();
}

// Brings the switches and records into line with the stored data, then tells listeners elsewhere
// to reload theirs. It needs both panels to have been built, since it uses their switches and
// labels.
void CSceneSetting::refresh() {
    m_pSoundSwitch->setValue(CDataUser::getSettingSound());
    m_pMusicSwitch->setValue(CDataUser::getSettingMusic());
    for (std::size_t i = 0; i < m_recordLabels.size(); ++i)
        setNumber(m_recordLabels[i], kRecords[i].read());
    fireEvents({event::kReloadAsset, event::kReloadMagic});
    fireHeroReloads();
}

void CSceneSetting::onSoundSwitchChange(const qel::CSwitch* sender) {
    CSoundFactory::setSettingSoundEffect(sender->getValue());
}

void CSceneSetting::onMusicSwitchChange(const qel::CSwitch* sender) {
    CSoundFactory::setSettingBackgroundMusic(sender->getValue());
}

void CSceneSetting::onTouchButtonReset() {
    m_pDialogReset->show(ConfirmDialogType::ResetProgress);
}

// Turns the question into a notice and puts the reset off by 0.2 seconds, so that the notice is up
// before the work begins. Auto-hide is switched off so that the dialog stays until `resetUserData`
// hides it.
void CSceneSetting::onConfirmResetYes() {
    engine::log::info("[CSceneSetting::onConfirmResetYes]");
    m_pDialogReset->setType(ConfirmDialogType::Resetting);
    m_pDialogReset->setIsAutoHide(false);
    // The delay is an action of this scene, so it runs only as long as the scene's actions do.
    runAction(qel::CCallDelay::create(kResetSeconds, this, &CSceneSetting::resetUserData));
}

// The data is cleared before `refresh`, which would otherwise show the old figures again.
void CSceneSetting::resetUserData() {
    CDataUser::resetData(true);
    m_pDialogReset->hide();
    qel::CEventBus::fireEvent(event::kReloadMagic);
    refresh();
}

// Popping the scene stops its actions, and the pending reset is one of them, so leaving now would
// lose it. While the dialog still only asks, the key works as usual and `onEnter` puts the
// question away next time.
void CSceneSetting::onClickKeyBack() {
    if (!m_pDialogReset->isShowing(ConfirmDialogType::Resetting))
        CSceneMenu::onClickKeyBack();
}
