#include "game/ui/main/CTabMain.h"

#include "game/ui/main/CLayerMainBase.h"
#include "game/ui/map/CLayerMainMap.h"
#include "game/ui/menu/Scenery.h"
#include "game/ui/menu/Tabs.h"
#include "game/ui/upgrade/CLayerMainHeroState.h"

namespace {

constexpr TabFrames kButtonFrames{"share_002.png", "share_001.png"};
constexpr engine::Vec2 kFirstButtonPlace{97.0f, -55.0f};
constexpr float kButtonStep = 191.0f;

} // namespace

bool CTabMain::init() {
    if (!CTab::init())
        return false;
    layOutTabs(*this, kFirstButtonPlace, kButtonStep);
    m_pDimmer = addDimmer(this);

    addPage("share_004.png", "share_003.png", CLayerMainBase::create());
    addPage("share_006.png", "share_005.png", CLayerMainMap::create());
    addPage("share_008.png", "share_007.png", nullptr);
    addPage("share_010.png", "share_009.png", nullptr);
    addPage("share_012.png", "share_011.png", nullptr);
    addPage("share_008.png", "share_007.png", CLayerMainHeroState::create());
    listenSelect(this, &CTabMain::onTebItemSelected);

    // Starting from a dimmed page, the menu opens by brightening.
    selectPage(MainPage::Upgrade);
    selectPage(MainPage::Start);
    return true;
}

void CTabMain::addPage(const char* selectedTitle, const char* unselectedTitle, engine::Node* page) {
    qel::CTabItem* item = addTab(*this, kButtonFrames, {selectedTitle, unselectedTitle}, page);
    // A click in the black margin under a letterboxed screen would reach the button.
    item->getTabItemButton()->setTouchEnabled(false);
}

void CTabMain::onTebItemSelected(const qel::CTabItem* item) {
    const auto page = static_cast<MainPage>(item->getTag());
    if (page == MainPage::Start || page == MainPage::Map)
        m_pDimmer->hide();
    else if (!m_pDimmer->getIsShow())
        m_pDimmer->show();
}
