#pragma once

#include "libQel/widget/CButton.h"

namespace qel {

/// One entry of a `CTab`: a button, and a container for its page that is visible while the entry
/// is selected. The entry is selected when its button is pressed, not when it is released.
class CTabItem : public engine::Object {
public:
    using SenderHandler = Listener<CTabItem*>;

    /// How an entry looks and sounds. Whatever is not wanted may be left out.
    struct Style {
        std::string buttonSelectedFrame{};
        std::string buttonUnselectFrame{};
        std::string buttonTouchFrame{};
        std::string titleSelectedFrame{};
        std::string titleUnselectFrame{};
        std::string containerFrame{};
        std::string touchSound{};
        /// Without these two, the button grows by a tenth while it is selected.
        engine::Action* buttonSelectAction = nullptr;
        engine::Action* buttonUnselectAction = nullptr;
        engine::Action* containerSelectAction = nullptr;
        engine::Action* containerUnselectAction = nullptr;
    };

    static CTabItem* create(const Style& style) { return engine::create<CTabItem>(style); }
    bool init(const Style& style);

    /// Each does nothing when the entry is in that state already.
    void select() { change(true); }
    void unselect() { change(false); }
    /// What a press of its button does.
    void onTabItemTouch() { select(); }
    /// Only the flag and the container's visibility: no frames, actions or listeners.
    void setSelected(bool isSelected);
    bool getIsSelected() const { return m_bIsSelected; }

    /// The tab takes the select listener for itself.
    void listenSelect(auto... listener) { m_selected.listener = {listener...}; }
    void listenUnselect(auto... listener) { m_unselected.listener = {listener...}; }

    CButton* getTabItemButton() const { return m_pButton; }
    CSprite* getTabItemContainer() const { return m_pContainer; }
    /// Its index in the tab.
    int getTag() const { return m_iTag; }
    void setTag(int tag) { m_iTag = tag; }

    void setTabItemButtonSelectedSpriteFrameName(const std::string& name);
    const std::string& getTabItemButtonSelectedSpriteFrameName() const {
        return m_selected.buttonFrame;
    }
    void setTabItemButtonUnselectSpriteFrameName(const std::string& name);
    const std::string& getTabItemButtonUnselectSpriteFrameName() const {
        return m_unselected.buttonFrame;
    }
    void setTabItemTitleSelectedSpriteFrameName(const std::string& name);
    const std::string& getTabItemTitleSelectedSpriteFrameName() const {
        return m_selected.titleFrame;
    }
    void setTabItemTitleUnselectSpriteFrameName(const std::string& name);
    const std::string& getTabItemTitleUnselectSpriteFrameName() const {
        return m_unselected.titleFrame;
    }
    void setTabItemContainerSpriteFrameName(const std::string& name);
    const std::string& getTabItemContainerSpriteFrameName() const { return m_sContainerFrame; }

    // Only the names: the button keeps the touch frame and the sound that it was made with.
    void setTabItemButtonTouchSpriteFrameName(const std::string& name) { m_sTouchFrame = name; }
    const std::string& getTabItemButtonTouchSpriteFrameName() const { return m_sTouchFrame; }
    void setTabItemButtonTouchSoundName(const std::string& name) { m_sTouchSound = name; }
    const std::string& getTabItemButtonTouchSoundName() const { return m_sTouchSound; }

    void setTabItemButtonSelectAction(engine::Action* action);
    void setTabItemButtonUnselectAction(engine::Action* action);
    void setTabItemContainerSelectAction(engine::Action* action);
    void setTabItemContainerUnselectAction(engine::Action* action);

private:
    /// What belongs to being selected, or to being unselected.
    struct State {
        std::string buttonFrame;
        std::string titleFrame;
        engine::Ptr<engine::Action> buttonAction;
        engine::Ptr<engine::Action> containerAction;
        SenderHandler listener;
    };

    const State& state() const { return m_bIsSelected ? m_selected : m_unselected; }
    void change(bool isSelected);
    void showFrames();

    State m_selected;
    State m_unselected;
    std::string m_sContainerFrame;
    std::string m_sTouchFrame;
    std::string m_sTouchSound;
    engine::Ptr<CButton> m_pButton;
    engine::Ptr<CSprite> m_pContainer;
    int m_iTag = 0;
    bool m_bIsSelected = false;
};

} // namespace qel
