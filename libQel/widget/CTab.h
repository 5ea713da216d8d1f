#pragma once

#include "libQel/common/Screen.h"
#include "libQel/widget/CTabItem.h"

namespace qel {

enum class AlignType {
    /// The tab places the buttons, a step apart.
    Row = 0,
    /// The buttons stay where the caller puts them.
    Free = 1,
};

/// A tab bar: of its entries, only the one selected last shows its page. It keeps the entries, and
/// their buttons and containers are its children.
class CTab : public CSprite {
public:
    static CTab* create(const std::string& frameName = {}, engine::Action* showAction = nullptr,
                        engine::Action* hideAction = nullptr, AlignType align = AlignType::Row) {
        return engine::create<CTab>(frameName, showAction, hideAction, align);
    }
    bool init(const std::string& frameName = {}, engine::Action* showAction = nullptr,
              engine::Action* hideAction = nullptr, AlignType align = AlignType::Row);

    void addTabItem(CTabItem* item);
    void selectTabItem(int index);
    /// The nearest entry for an index out of range; null when there are none.
    CTabItem* getTabItem(int index) const;
    /// The first entry, before any selection.
    CTabItem* getSelectedTabItem() const { return getTabItem(m_iSelectedIndex); }
    /// Gets the selected entry, after the others have been unselected.
    void listenSelect(auto... listener) { m_onSelect = {listener...}; }

    /// Places the buttons and the containers.
    void refresh();
    void setTabItemButtonPositionBegin(engine::Vec2 position, bool refreshes = true);
    engine::Vec2 getTabItemButtonPositionBegin() const { return m_buttonBegin; }
    void setTabItemButtonPositionStep(engine::Vec2 step, bool refreshes = true);
    engine::Vec2 getTabItemButtonPositionStep() const { return m_buttonStep; }
    void setTabItemContainerPosition(engine::Vec2 position, bool refreshes = true);
    engine::Vec2 getTabItemContainerPosition() const { return m_containerPosition; }
    void setAlignType(AlignType align, bool refreshes = true);
    AlignType getAlignType() const { return m_eAlignType; }

protected:
    virtual void onTabItemSelect(CTabItem* selected);

private:
    std::vector<engine::Ptr<CTabItem>> m_items;
    engine::Vec2 m_buttonBegin = scaleToScreen({150.0f, 580.0f});
    engine::Vec2 m_buttonStep = scaleToScreen({150.0f, 0.0f});
    engine::Vec2 m_containerPosition = scaleToScreen({480.0f, 320.0f});
    AlignType m_eAlignType = AlignType::Row;
    int m_iSelectedIndex = 0;
    CTabItem::SenderHandler m_onSelect;
};

} // namespace qel
