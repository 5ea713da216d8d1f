/*
 * Gives tab bars their common layout and style, and joins pages to them. Depth does the page
 * turning: selecting a tab lifts its page's container to 10 and leaving it drops that container to
 * -10, while the buttons stay at 100, above both.
 */
#include "game/ui/menu/Tabs.h"

#include "game/platform/CSoundFactory.h"
#include "libQel/action/CZorder.h"

namespace {

constexpr int kButtonDepth = 100;
constexpr int kOpenPageDepth = 10;
constexpr int kClosedPageDepth = -10;

// Used for selecting and unselecting alike, so a button stays visible and in front of the pages in
// either state. Each call makes a new action, so no two tabs share one.
engine::Action* raiseButton() {
    return engine::act::sequence({qel::CZorder::create(kButtonDepth), engine::act::show()});
}

} // namespace

void layOutTabs(qel::CTab& bar, engine::Vec2 firstButton, float step) {
    bar.setTabItemButtonPositionBegin(scaleToScreen(firstButton));
    // The step has no height, so the row stays level; with a step of 150, the third button stands
    // 300 design points right of the first.
    bar.setTabItemButtonPositionStep(scaleToScreen({step, 0.0f}));
    bar.setTabItemContainerPosition({});
}

qel::CTabItem::Style makeTabStyle(TabFrames button, TabFrames title) {
    return {
        .buttonSelectedFrame = button.selected,
        .buttonUnselectFrame = button.unselected,
        .buttonTouchFrame = button.selected,
        .titleSelectedFrame = title.selected,
        .titleUnselectFrame = title.unselected,
        .touchSound = sound::kButton,
        .buttonSelectAction = raiseButton(),
        .buttonUnselectAction = raiseButton(),
        .containerSelectAction = qel::CZorder::create(kOpenPageDepth),
        .containerUnselectAction = qel::CZorder::create(kClosedPageDepth),
    };
}

void addTab(qel::CTab& bar, TabFrames button, TabFrames title, engine::Node* page) {
    qel::CTabItem* item = qel::CTabItem::create(makeTabStyle(button, title));
    item->getTabItemContainer()->addChild(page);
    bar.addTabItem(item);
}
