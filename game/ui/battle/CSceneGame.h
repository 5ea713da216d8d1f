#pragma once

#include "game/ui/hub/CSceneBase.h"

class CDialogAlert;
class CDialogGuide;
class CDialogPause;
class CDialogPrize;
class CLayerGameMain;

/// One battle: its three layers under the bars, the pause button and the dialogs. The layers run
/// only while no dialog holds a pause. Restarting or going on to the next level makes a new scene.
class CSceneGame : public CSceneBase {
public:
    /// Null for a level that does not exist.
    static engine::Scene* scene(int stage, int level);
    static CSceneGame* create(int stage, int level) {
        return engine::create<CSceneGame>(stage, level);
    }
    bool init(int stage, int level);

    int getStage() const { return m_iStage; }
    int getLevel() const { return m_iLevel; }
    /// From the first entry on.
    bool getIsStarted() const { return m_bIsStarted; }
    bool isBattlePaused() const { return m_iPauseDepth > 0; }

    /// Runs at the start, and again after every visit to the shop.
    void onEnter() override;
    void onExit() override;

private:
    bool addLayers();
    void addDisplay();
    void subscribe();
    void retryAfterShop();
    /// Opens the first level's tutorial.
    void upDateTime(float seconds);

    void onGamePause();
    void onGameResume();
    void onBeforeFireMagic(qel::CEventData* payload);
    void onShake();
    void onGamePrize();
    void onGameGuide(qel::CEventData* payload);
    void onTouchButtonPause();
    void onClickKeyBack();

    int m_iStage = 0;
    int m_iLevel = 0;
    bool m_bIsStarted = false;
    /// How many dialogs hold a pause.
    int m_iPauseDepth = 0;

    CLayerGameMain* m_pLayerGameMain = nullptr;
    qel::CLayer* m_pLayerGameControl = nullptr;
    qel::CLayer* m_pLayerGameFore = nullptr;
    CDialogPause* m_pDialogPause = nullptr;
    CDialogPrize* m_pDialogPrize = nullptr;
    CDialogGuide* m_pDialogGuide = nullptr;
    CDialogAlert* m_pDialogGameAlert = nullptr;
};
