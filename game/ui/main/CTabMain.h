#pragma once

#include "libQel/base/CLayerColor.h"
#include "libQel/widget/CTab.h"

/// The pages of the main menu, in the order of their tabs. Nothing leads to the three blank ones.
enum class MainPage : int { Start = 0, Map = 1, Magic = 2, Nirvana = 3, Hero = 4, Upgrade = 5 };

/// Holds the pages of the main menu and shows one at a time, dimming the valley behind all but the
/// start page and the map. Its buttons lie below the screen: only the main scene turns the pages.
class CTabMain : public qel::CTab {
public:
    static CTabMain* create() { return engine::create<CTabMain>(); }
    bool init();

    void selectPage(MainPage page) { selectTabItem(static_cast<int>(page)); }

private:
    void onTebItemSelected(const qel::CTabItem* item);

    qel::CLayerColor* m_pDimmer = nullptr;
};
