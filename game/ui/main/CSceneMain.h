#pragma once

#include "game/ui/hub/CSceneBase.h"
#include "libQel/widget/CButton.h"

class CAssetBar;
class CDialogFlashSale;
class CDialogSuperBag;
class CTabMain;
enum class MainPage : int;

/// The main menu: the start page, the upgrade page and the map, with the buttons that go with
/// each. It is made once and lies under every other scene. It keeps the shop, the settings and the
/// achievements that its buttons push.
class CSceneMain : public CSceneBase {
public:
    static engine::Scene* scene();
    static CSceneMain* create() { return engine::create<CSceneMain>(); }
    bool init();

    void onEnter() override;

    void onGoToHero();
    /// Opens the upgrade page and leaves the buttons as they are.
    void onGotoMagic();
    /// Marks the achievement button while a reward waits to be claimed.
    void showNote();

private:
    void start();
    void addTopButtons();
    void addBagButton();

    void onGoToStart();
    void onGotoMap();
    /// The start page and the dragon offer send the player to the upgrade page.
    void onGoToNewUI() { onGoToHero(); }
    void showPage(MainPage page);

    void onTouchButtonAchiement();
    void onTouchButtonShop();
    void onTouchButtonSetting();
    void onTouchButtonBag();
    void onClickKeyBack();
    /// The gifts and the dragon offer, which would take the touches meant for a later question.
    void closeOffers();
    /// Asks whether to quit; asked a second time, it quits.
    void onExitGame();
    bool isAskingToQuit() const;

    CTabMain* m_pTab = nullptr;
    CAssetBar* m_pAssetBar = nullptr;
    std::vector<qel::CButton*> m_startPageButtons;
    qel::CButton* m_pBackToHeroButton = nullptr;
    qel::CButton* m_pBackToStartButton = nullptr;
    qel::CSprite* m_pNote = nullptr;
    CDialogSuperBag* m_pDialogSuperBag = nullptr;
    CDialogFlashSale* m_pDialogFlashSale = nullptr;
    engine::Ptr<engine::Scene> m_pSceneShop;
    engine::Ptr<engine::Scene> m_pSceneSetting;
    engine::Ptr<engine::Scene> m_pSceneAchievement;
};
