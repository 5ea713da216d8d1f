#pragma once

#include "engine/text/BitmapLabel.h"
#include "game/ui/menu/CSceneMenu.h"
#include "libQel/widget/CSwitch.h"

/// The settings: the two sound switches and the reset of all progress on one tab, and the player's
/// lifetime records on another.
class CSceneSetting : public CSceneMenu {
public:
    static engine::Scene* scene();
    static CSceneSetting* create() { return engine::create<CSceneSetting>(); }
    bool init();

    void onEnter() override;

private:
    qel::CSprite* makeOptionsPanel();
    qel::CSprite* makeRecordsPanel();
    void refresh();

    void onSoundSwitchChange(const qel::CSwitch* sender);
    void onMusicSwitchChange(const qel::CSwitch* sender);
    void onTouchButtonReset();
    void onConfirmResetYes();
    void resetUserData();
    /// Ignored while the reset runs.
    void onClickKeyBack() override;

    qel::CSwitch* m_pSoundSwitch = nullptr;
    qel::CSwitch* m_pMusicSwitch = nullptr;
    std::vector<engine::BitmapLabel*> m_recordLabels;
    CDialogConfirm* m_pDialogReset = nullptr;
};
