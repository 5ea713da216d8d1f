#pragma once

#include "libQel/widget/CTab.h"

/// The frames of something that is drawn one way while its tab is selected and another way when
/// not.
struct TabFrames {
    const char* selected;
    const char* unselected;
};

/// The tabs that stand on top of a board.
inline constexpr TabFrames kBoardTab{"share_050.png", "share_051.png"};

/// Lines the buttons up in a row, given in design points, and puts the pages at the bar's origin.
void layOutTabs(qel::CTab& bar, engine::Vec2 firstButton, float step);

/// How every tab in the game looks, sounds and comes to the front.
qel::CTabItem::Style makeTabStyle(TabFrames button, TabFrames title);

/// Adds a tab that shows `page` to the bar.
void addTab(qel::CTab& bar, TabFrames button, TabFrames title, engine::Node* page);

/// A tab that makes its own page, from any arguments after the style.
template <class Page>
class CTabPage : public qel::CTabItem {
public:
    static CTabPage* create(const Style& style, auto... pageArguments) {
        auto* tab = engine::create<CTabPage>(style);
        tab->getTabItemContainer()->addChild(Page::create(pageArguments...));
        return tab;
    }
};
