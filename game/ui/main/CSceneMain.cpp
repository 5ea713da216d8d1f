/*
 * Builds the main menu once and turns its pages, showing and hiding the buttons around them to
 * match. Taps and events lead to small handlers, and those that change the page go through
 * showPage, except onGotoMagic, which turns the tab alone. The back key closes the offers first,
 * then opens the flash sale or the question about quitting, depending on the edition and on
 * whether that question is already up. Pages and pushed scenes are steered partly through flags in
 * Global, which are set before a push or read when the menu enters.
 */
#include "game/ui/main/CSceneMain.h"

#include "engine/scene/Director.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/platform/CSdk.h"
#include "game/ui/achievements/AchievProgress.h"
#include "game/ui/achievements/CSceneAchievement.h"
#include "game/ui/common/Buttons.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Stacking.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/dialogs/CDialogFlashSale.h"
#include "game/ui/dialogs/CDialogSuperBag.h"
#include "game/ui/main/CTabMain.h"
#include "game/ui/menu/CMenuBackdrop.h"
#include "game/ui/settings/CSceneSetting.h"
#include "game/ui/shop/CSceneShop.h"
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CShareButton.h"

using engine::Director;

namespace {

constexpr engine::Vec2 kBagButtonPlace{93.0f, 585.0f};
/// On the achievement button.
constexpr engine::Vec2 kNotePlace{5.0f, 70.0f};

// Decides whether the back key shows the flash sale before the question about quitting.
bool hasPartingOffer(GameEdition edition) {
    return edition == 2 || edition == 3;
}

} // namespace

engine::Scene* CSceneMain::scene() {
    return makeScene(create());
}

bool CSceneMain::init() {
    if (!CSceneBase::init())
        return false;
    listenClickKeyBack(this, &CSceneMain::onClickKeyBack);
    // Stays ahead of start(): the level buttons on the map page read CDataUser as they are made.
    CDataUser::resetData(false);
    addChild(CMenuBackdrop::create());
    start();
    return true;
}

void CSceneMain::start() {
    m_pTab = addAt(this, CTabMain::create());
    m_pAssetBar = addAt(this, CAssetBar::create(), CAssetBar::cornerPlace());
    addTopButtons();
    addBagButton();
    m_pDialogSuperBag = addAt(this, CDialogSuperBag::create(), {}, depth::kDialog);
    m_pDialogFlashSale = addAt(this, CDialogFlashSale::create(), {}, depth::kDialog);

    // Kept in members, so each tap pushes the same scene object again instead of building a new
    // one.
    m_pSceneShop = CSceneShop::scene(BuyType::Diamonds);
    m_pSceneSetting = CSceneSetting::scene();
    m_pSceneAchievement = CSceneAchievement::scene();
    // Comes last, because showPage uses the tab, the asset bar, both back buttons and the whole
    // list of start page buttons.
    onGoToStart();
}

void CSceneMain::addTopButtons() {
    using Type = ShareButtonType;
    // Place 0 is shared by the settings button and both back buttons. They don't clash, since
    // showPage hides the settings button on the pages where a back button shows.
    const auto add = [this](Type type, int placesFromCorner, void (CSceneMain::*onTap)()) {
        return addButton(this, CShareButton::create(type),
                         CShareButton::cornerPlace(placesFromCorner), {this, onTap});
    };
    m_startPageButtons = {add(Type::Achievements, 2, &CSceneMain::onTouchButtonAchiement),
                          add(Type::Shop, 1, &CSceneMain::onTouchButtonShop),
                          add(Type::Settings, 0, &CSceneMain::onTouchButtonSetting)};
    // The note hangs on the first button of the list, so the achievement button has to stay at the
    // front.
    m_pNote = addSprite(m_startPageButtons.front(), "share_197.png", kNotePlace);
    // Where both show, the one added later takes the tap.
    m_pBackToHeroButton = add(Type::Back, 0, &CSceneMain::onGoToHero);
    m_pBackToStartButton = add(Type::Back, 0, &CSceneMain::onGoToStart);
}

void CSceneMain::addBagButton() {
    qel::CButton* bag =
        addButton(this, {.normal = "ui_631.png", .title = "ui_632.png"},
                  scaleToScreen(kBagButtonPlace), {this, &CSceneMain::onTouchButtonBag});
    addShimmer(bag, "ui_", 633, 639, pointIn(bag, {0.49f, 0.45f}));
    // In the list, the bag is hidden with the top buttons whenever showPage leaves the start page.
    m_startPageButtons.emplace_back(bag);
}

void CSceneMain::onEnter() {
    CSceneBase::onEnter();
    m_subscriptions.add(event::kGameGotoMap, this, &CSceneMain::onGotoMap);
    m_subscriptions.add(event::kGameGotoNewUi, this, &CSceneMain::onGoToNewUI);
    // Leads to onExitGame and not to onClickKeyBack, so this event asks about quitting without
    // opening the flash sale again.
    m_subscriptions.add(event::kGameFlashSale, this, &CSceneMain::onExitGame);
    CSoundFactory::refreshSetting();
    CSoundFactory::setBackgroundMusicVolume(1.0f);
    CSoundFactory::playBackgroundMusic(sound::kMenuMusic);
    showNote();
    // Read on each entry, so a scene lying over the menu can ask for the upgrade page before it
    // gives way.
    if (Global::sharedCenter()->m_bGotoMagic)
        onGotoMagic();
}

void CSceneMain::showNote() {
    m_pNote->setVisible(isAnyRewardWaiting());
}

void CSceneMain::onGoToStart() {
    showPage(MainPage::Start);
    Global::sharedCenter()->m_bHeroPage = false;
}

void CSceneMain::onGoToHero() {
    showPage(MainPage::Upgrade);
    Global::sharedCenter()->m_bHeroPage = true;
}

void CSceneMain::onGotoMap() {
    // m_bHeroPage keeps its last value here; in this scene only onGoToStart and onGoToHero write
    // it.
    showPage(MainPage::Map);
}

void CSceneMain::onGotoMagic() {
    // Cleared at once, or each later entry would turn to the upgrade page again.
    Global::sharedCenter()->m_bGotoMagic = false;
    m_pTab->selectPage(MainPage::Upgrade);
}

void CSceneMain::showPage(MainPage page) {
    m_pTab->selectPage(page);
    for (qel::CButton* button : m_startPageButtons)
        button->setVisible(page == MainPage::Start);
    m_pAssetBar->setVisible(page != MainPage::Start);
    m_pBackToHeroButton->setVisible(page != MainPage::Start);
    // On the map only the other back button shows, so back leads to the upgrade page. On the
    // upgrade page this one lies over it and leads to the start page.
    m_pBackToStartButton->setVisible(page == MainPage::Upgrade);
}

void CSceneMain::onTouchButtonAchiement() {
    Director::get().pushScene(m_pSceneAchievement);
}

void CSceneMain::onTouchButtonShop() {
    // The shop scene was built long before this tap, so the tab to open is left in Global before
    // the push.
    Global::sharedCenter()->m_bShopOpen = true;
    Global::sharedCenter()->m_iShopTab = ShopTab::Diamonds;
    Director::get().pushScene(m_pSceneShop);
}

void CSceneMain::onTouchButtonSetting() {
    Director::get().pushScene(m_pSceneSetting);
}

void CSceneMain::onTouchButtonBag() {
    m_pDialogSuperBag->show();
}

void CSceneMain::onClickKeyBack() {
    // A true result ends the handling here: the offers stay as they are and the menu asks nothing
    // itself.
    if (CSdk::exitGameWindow())
        return;
    closeOffers();
    // In editions 2 and 3, back opens the sale as long as the question about quitting isn't up. In
    // the others the first press asks. With the question up, a press quits in every edition.
    if (!isAskingToQuit() && hasPartingOffer(CSdk::getGameName()))
        m_pDialogFlashSale->show();
    else
        onExitGame();
}

void CSceneMain::closeOffers() {
    m_pDialogSuperBag->doClose();
    // The start page holds the dragon offer privately, so it is reached by an event and not by a
    // call.
    qel::CEventBus::fireEvent(event::kHeroReloadLock);
}

void CSceneMain::onExitGame() {
    if (isAskingToQuit())
        Director::get().end();
    else
        askToConfirm(ConfirmDialogType::QuitGame);
}

bool CSceneMain::isAskingToQuit() const {
    // The dialog itself is asked, with no flag kept here, so a question that has been closed no
    // longer counts. The type keeps other questions from being taken for this one.
    return getDialogConfirm()->isShowing(ConfirmDialogType::QuitGame);
}
