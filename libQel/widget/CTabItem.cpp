/*
 * Switches a button and its page container between two stored looks, selected and unselected. A
 * press or a call goes to `change`, which flips the flag first, because `state()` picks the
 * frames, actions and listener by it. The setters only store what belongs to one state, and those
 * for button and title frames also redraw the current one.
 */
#include "libQel/widget/CTabItem.h"

namespace qel {

using engine::Action;

namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kScaleSeconds = 0.05f;

// Stops what still runs on the node, so that an action left over from the last change, such as one
// that ends by hiding the container, cannot work against the new one.
void runAlone(engine::Node& node, Action* action) {
    node.stopAllActions();
    node.runAction(action);
}

} // namespace

bool CTabItem::init(const Style& style) {
    m_pButton = CButton::create(style.buttonSelectedFrame, style.buttonTouchFrame,
                                style.titleSelectedFrame, style.touchSound);
    m_pButton->listenTouchBegan(this, &CTabItem::onTabItemTouch);
    // With one frame for both states, a tint is what tells them apart.
    m_pButton->setCascadesColor(style.buttonUnselectFrame.empty());

    m_pContainer = CSprite::create(style.containerFrame);
    // Matches `m_bIsSelected`, which starts as false.
    m_pContainer->setVisible(false);
    // Puts the page above siblings of order 0 in the tab.
    m_pContainer->setZOrder(1);
    m_pContainer->setTouchEnabled(true);
    // A touch on the page is kept from what lies beneath it.
    m_pContainer->setTouchMode(TouchMode::Swallow);

    m_selected.buttonFrame = style.buttonSelectedFrame;
    m_selected.titleFrame = style.titleSelectedFrame;
    m_unselected.buttonFrame = style.buttonUnselectFrame;
    m_unselected.titleFrame = style.titleUnselectFrame;
    m_sContainerFrame = style.containerFrame;
    m_sTouchFrame = style.buttonTouchFrame;
    m_sTouchSound = style.touchSound;
    // Needs the names stored above. The button was made with the selected frames, and this gives
    // it the unselected ones.
    showFrames();

    // These go through the setters, which replace or wrap the actions before storing them.
    setTabItemButtonSelectAction(style.buttonSelectAction);
    setTabItemButtonUnselectAction(style.buttonUnselectAction);
    setTabItemContainerSelectAction(style.containerSelectAction);
    setTabItemContainerUnselectAction(style.containerUnselectAction);
    return true;
}

void CTabItem::setSelected(bool isSelected) {
    m_bIsSelected = isSelected;
    m_pContainer->setVisible(isSelected);
}

void CTabItem::change(bool isSelected) {
    // A repeated press stops here, so it neither restarts the actions nor calls the listener
    // again.
    if (m_bIsSelected == isSelected)
        return;
    setSelected(isSelected);
    showFrames();
    runAlone(*m_pButton, state().buttonAction);
    runAlone(*m_pContainer, state().containerAction);
    // Comes last, so the listener finds the flag, frames and actions already changed.
    state().listener(this);
}

void CTabItem::showFrames() {
    // An unselected entry without a button frame of its own borrows the selected one. If that is
    // empty too, the button keeps its picture. The title has no such fallback.
    const std::string& frame =
        state().buttonFrame.empty() ? m_selected.buttonFrame : state().buttonFrame;
    if (!frame.empty())
        m_pButton->setNormalSpriteFrameName(frame);
    m_pButton->getSpriteTitle()->setDisplayFrameName(state().titleFrame);
}

void CTabItem::setTabItemButtonSelectedSpriteFrameName(const std::string& name) {
    m_selected.buttonFrame = name;
    showFrames();
}

void CTabItem::setTabItemButtonUnselectSpriteFrameName(const std::string& name) {
    m_unselected.buttonFrame = name;
    showFrames();
}

void CTabItem::setTabItemTitleSelectedSpriteFrameName(const std::string& name) {
    m_selected.titleFrame = name;
    showFrames();
}

void CTabItem::setTabItemTitleUnselectSpriteFrameName(const std::string& name) {
    m_unselected.titleFrame = name;
    showFrames();
}

void CTabItem::setTabItemContainerSpriteFrameName(const std::string& name) {
    m_sContainerFrame = name;
    // The container has one frame for both states, so it is set directly.
    m_pContainer->setDisplayFrameName(name);
}

void CTabItem::setTabItemButtonSelectAction(Action* action) {
    // A new action is only stored here and first runs at the next change to this state.
    m_selected.buttonAction = action ? action : engine::act::scaleTo(kScaleSeconds, kSelectedScale);
}

void CTabItem::setTabItemButtonUnselectAction(Action* action) {
    // Scale 1 undoes the default growth to 1.1.
    m_unselected.buttonAction = action ? action : engine::act::scaleTo(kScaleSeconds, 1.0f);
}

void CTabItem::setTabItemContainerSelectAction(Action* action) {
    m_selected.containerAction = showThen(action);
}

void CTabItem::setTabItemContainerUnselectAction(Action* action) {
    m_unselected.containerAction = thenHide(action);
}

} // namespace qel
