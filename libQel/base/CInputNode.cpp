/*
 * Keeps a node's input switches in step with the engine's `Input`. The setters store their value
 * first and touch `Input` only while the node is running; otherwise `startInput` registers
 * whatever is switched on when the node enters, and `stopInput` takes it back. Touch priorities
 * flow down the tree, since each change is handed on to the children, which hand it on in turn.
 */
#include "libQel/base/CInputNode.h"

#include "engine/input/Input.h"

namespace qel {

using engine::Input;
using engine::Node;
using engine::TouchRole;

void CInputNode::setTouchEnabled(bool isEnabled) {
    if (std::exchange(m_bTouchEnabled, isEnabled) != isEnabled)
        updateTouchRegistration();
}

void CInputNode::setTouchMode(TouchMode mode) {
    if (std::exchange(m_eTouchMode, mode) != mode && m_bTouchEnabled)
        updateTouchRegistration();
}

void CInputNode::setTouchPriority(int priority, bool force, bool isFixed) {
    // Returning here also spares the children, so a fixed node shields its whole subtree from a
    // change above it.
    if (m_bTouchPriorityFixed && !force)
        return;
    m_iTouchPriority = priority;
    m_bTouchPriorityFixed = isFixed;
    if (m_bTouchEnabled)
        updateTouchRegistration();

    // The order matters: among equal priorities the one registered last is asked first.
    if (m_eKind == Kind::Layer) {
        for (Node* child : m_node.getChildrenByDepth())
            handPriorityTo(*child);
    } else {
        for (Node* child : m_node.getChildren())
            handPriorityTo(*child);
    }
}

void CInputNode::offsetTouchPriority(int offset, bool isFixed) {
    // With an offset of 10, a sprite at 0 goes to 10 and a layer at 0 to -10.
    setTouchPriority(m_iTouchPriority + (m_eKind == Kind::Layer ? -offset : offset), true, isFixed);
}

void CInputNode::handPriorityTo(Node& child) const {
    // Not forced, so a fixed child keeps its own priority. Under a parent at 0 a child gets -100
    // and its own child -200.
    if (auto* heir = dynamic_cast<CInputNode*>(&child))
        heir->setTouchPriority(m_iTouchPriority - kPriorityStep);
}

void CInputNode::setKeypadEnabled(bool isEnabled) {
    if (std::exchange(m_bKeypadEnabled, isEnabled) == isEnabled || !m_node.isRunning())
        return;
    if (isEnabled)
        Input::get().addKeyListener(*this);
    else
        Input::get().removeKeyListener(*this);
}

void CInputNode::setAccelerometerEnabled(bool isEnabled) {
    if (std::exchange(m_bAccelerometerEnabled, isEnabled) == isEnabled || !m_node.isRunning())
        return;
    if (isEnabled)
        Input::get().setTiltListener(*this);
    else
        Input::get().removeTiltListener(*this);
}

bool CInputNode::checkVisible() const {
    for (const Node* node = &m_node; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool CInputNode::checkHiding() const {
    // Plain engine nodes cannot be hiding in this sense, but the climb goes on past them to
    // toolkit ancestors.
    for (const Node* node = &m_node; node; node = node->getParent()) {
        const auto* toolkitNode = dynamic_cast<const CInputNode*>(node);
        if (toolkitNode && toolkitNode->isHiding())
            return true;
    }
    return false;
}

void CInputNode::startInput() {
    if (!mayRegister())
        return;
    if (m_bTouchEnabled)
        registerWithTouchDispatcher();
    if (m_bAccelerometerEnabled)
        Input::get().setTiltListener(*this);
    if (m_bKeypadEnabled)
        Input::get().addKeyListener(*this);
}

void CInputNode::stopInput() {
    // Goes by the switches alone, so it may also ask to remove a layer that was invisible on entry
    // and never registered.
    if (m_bTouchEnabled)
        Input::get().removeTouchListener(*this);
    if (m_bAccelerometerEnabled)
        Input::get().removeTiltListener(*this);
    if (m_bKeypadEnabled)
        Input::get().removeKeyListener(*this);
}

void CInputNode::registerWithTouchDispatcher() {
    if (m_eTouchMode == TouchMode::Swallow)
        Input::get().addTouchListener(*this, m_iTouchPriority, TouchRole::Swallow);
    else if (m_eTouchMode == TouchMode::Share)
        Input::get().addTouchListener(*this, m_iTouchPriority, TouchRole::Share);
    else
        Input::get().addTouchListener(*this, 0, TouchRole::Watch);
}

void CInputNode::updateTouchRegistration() {
    if (!m_node.isRunning())
        return;
    // A layer that is invisible at this moment is taken off the list even though its touch stays
    // enabled.
    if (m_bTouchEnabled && mayRegister())
        registerWithTouchDispatcher();
    else
        Input::get().removeTouchListener(*this);
}

} // namespace qel
