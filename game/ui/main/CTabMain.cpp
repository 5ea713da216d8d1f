/*
 * Fills a tab bar with the six pages of the main menu and keeps the dimmer in step with the page
 * selected. selectPage turns a page into a tab index, and the listener turns the selected item's
 * tag back into a page, so the pages have to be added in the order of MainPage.
 */
#include "game/ui/main/CTabMain.h"

#include "game/ui/main/CLayerMainBase.h"
#include "game/ui/main/CLayerMainHero.h"
#include "game/ui/main/CLayerMainMagic.h"
#include "game/ui/map/CLayerMainMap.h"
#include "game/ui/menu/Scenery.h"
#include "game/ui/menu/Tabs.h"
#include "game/ui/upgrade/CLayerMainHeroState.h"

namespace {

constexpr TabFrames kButtonFrames{"share_002.png", "share_001.png"};
constexpr engine::Vec2 kFirstButtonPlace{97.0f, -55.0f};
constexpr float kButtonStep = 191.0f;

using CTabMainBase = CTabPage<CLayerMainBase>;
using CTabMainMap = CTabPage<CLayerMainMap>;
using CTabMainMagic = CTabPage<CLayerMainMagic>;
using CTabMainNirvana = qel::CTabItem;
using CTabMainHero = CTabPage<CLayerMainHero>;
using CTabMainHeroState = CTabPage<CLayerMainHeroState>;

template <class Tab>
void addPage(qel::CTab& bar, TabFrames title) {
    Tab* tab = Tab::create(makeTabStyle(kButtonFrames, title));
    // A click in the black margin under a letterboxed screen would reach the button.
    tab->getTabItemButton()->setTouchEnabled(false);
    bar.addTabItem(tab);
}

} // namespace

bool CTabMain::init() {
    if (!CTab::init())
        return false;
    layOutTabs(*this, kFirstButtonPlace, kButtonStep);
    // Made before any page is selected, because the listener uses it.
    m_pDimmer = addDimmer(this);

    addPage<CTabMainBase>(*this, {"share_004.png", "share_003.png"});
    addPage<CTabMainMap>(*this, {"share_006.png", "share_005.png"});
    addPage<CTabMainMagic>(*this, {"share_008.png", "share_007.png"});
    addPage<CTabMainNirvana>(*this, {"share_010.png", "share_009.png"});
    addPage<CTabMainHero>(*this, {"share_012.png", "share_011.png"});
    // Shares its title pictures with the magic page; the index, not the title, tells the two
    // apart.
    addPage<CTabMainHeroState>(*this, {"share_008.png", "share_007.png"});
    // Set before the two selections below, so that both reach the dimmer: the first shows it and
    // the second hides it.
    listenSelect(this, &CTabMain::onTebItemSelected);

    // Starting from a dimmed page, the menu opens by brightening.
    selectPage(MainPage::Upgrade);
    selectPage(MainPage::Start);
    return true;
}

void CTabMain::onTebItemSelected(const qel::CTabItem* item) {
    const auto page = static_cast<MainPage>(item->getTag());
    // Going from one dimmed page to another finds the dimmer already shown, and show() isn't
    // called a second time.
    if (page == MainPage::Start || page == MainPage::Map)
        m_pDimmer->hide();
    else if (!m_pDimmer->getIsShow())
        m_pDimmer->show();
}
