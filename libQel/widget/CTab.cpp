/*
 * Keeps one entry selected at a time and lays out the entries' buttons and pages. A selection, by
 * press or by `selectTabItem`, goes through the entry itself, whose select listener leads back to
 * `onTabItemSelect`; there the others are unselected and the owner is told.
 */
#include "libQel/widget/CTab.h"

namespace qel {

using engine::Vec2;

bool CTab::init(const std::string& frameName, engine::Action* showAction,
                engine::Action* hideAction, AlignType align) {
    m_eAlignType = align;
    return CSprite::init(frameName, showAction, hideAction);
}

void CTab::addTabItem(CTabItem* item) {
    // The tag is the entry's index, as the list has not grown yet: the third entry gets 2.
    item->setTag(static_cast<int>(m_items.size()));
    item->listenSelect(this, &CTab::onTabItemSelect);
    m_items.emplace_back(item);
    addChild(item->getTabItemButton());
    addChild(item->getTabItemContainer());
    refresh();
}

void CTab::selectTabItem(int index) {
    if (CTabItem* item = getTabItem(index))
        item->select();
}

CTabItem* CTab::getTabItem(int index) const {
    // Without entries, the upper bound of the clamp would be -1, below the lower one.
    if (m_items.empty())
        return nullptr;
    return m_items[std::clamp(index, 0, static_cast<int>(m_items.size()) - 1)];
}

void CTab::onTabItemSelect(CTabItem* selected) {
    // Set first, so that the listeners called below already find the new selection. Unselecting
    // calls a different listener, so it does not come back here.
    m_iSelectedIndex = selected->getTag();
    for (CTabItem* item : m_items) {
        if (item != selected)
            item->unselect();
    }
    m_onSelect(selected);
}

void CTab::refresh() {
    Vec2 place = m_buttonBegin;
    for (CTabItem* item : m_items) {
        if (m_eAlignType == AlignType::Row)
            item->getTabItemButton()->setPosition(place);
        // With a begin of (150, 580) and a step of (150, 0), the third button lands at (450, 580).
        place += m_buttonStep;
        item->getTabItemContainer()->setPosition(m_containerPosition);
    }
}

void CTab::setTabItemButtonPositionBegin(Vec2 position, bool refreshes) {
    m_buttonBegin = position;
    // Passing false lets several settings change before a single `refresh`.
    if (refreshes)
        refresh();
}

void CTab::setTabItemButtonPositionStep(Vec2 step, bool refreshes) {
    m_buttonStep = step;
    if (refreshes)
        refresh();
}

void CTab::setTabItemContainerPosition(Vec2 position, bool refreshes) {
    m_containerPosition = position;
    if (refreshes)
        refresh();
}

void CTab::setAlignType(AlignType align, bool refreshes) {
    m_eAlignType = align;
    if (refreshes)
        refresh();
}

} // namespace qel
