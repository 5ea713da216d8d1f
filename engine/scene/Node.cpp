/*
 * Keeps the scene tree and walks it for entering, leaving, stopping and drawing. Children sit in
 * two lists: an owning one in the order of adding, and a plain one by depth that is sorted only
 * when needed. Both must change together. Callbacks may alter the tree during a walk, so the walks
 * go over copies or by index.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Scheduler.h"
#include "engine/core/Log.h"

namespace engine {

Node::~Node() {
    Scheduler::get().m_acting.remove(*this);
    Scheduler::get().m_timed.remove(*this);
    // A child that is also held elsewhere outlives this node and must not point back to it.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

Transform Node::getTransform() const {
    const Vec2 pivot = getAnchorInPoints();
    // Placed by its corner at (0, 0) with a 960x640 box and a centre anchor, the pivot goes to
    // (480, 320), which leaves the unscaled, unturned corner at (0, 0).
    const Vec2 position = m_isPlacedByCorner ? m_position + pivot : m_position;
    return Transform::about(pivot, m_scale, -toRadians(m_rotation), position);
}

Transform Node::getWorldTransform() const {
    return m_parent ? m_parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->m_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
    if (child)
        addChild(child, zOrder, child->m_tag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child)
        return;
    if (child->m_parent) {
        log::error("[Node::addChild] the child has a parent already");
        return;
    }
    child->m_zOrder = zOrder;
    child->m_tag = tag;
    adopt(*child);
}

void Node::adopt(Node& child) {
    // Appending keeps the order unless the new child lies below the last: after depths 0 and 2, a
    // 1 asks for sorting and another 2 does not.
    if (!m_childrenByDepth.empty() && child.m_zOrder < m_childrenByDepth.back()->m_zOrder)
        m_needsSorting = true;
    m_children.emplace_back(&child);
    m_childrenByDepth.push_back(&child);
    child.m_parent = this;
    if (m_isRunning)
        child.onEnter();
}

void Node::removeChild(Node* child) {
    if (!child || child->m_parent != this)
        return;
    // The list may hold the last reference, and the child is still used after its exit. It exits
    // while its parent is still set, so `onExit` can reach it.
    const Ptr<Node> keepAlive = child;
    if (child->m_isRunning)
        child->onExit();
    child->stopEverything();
    child->m_parent = nullptr;
    std::erase(m_childrenByDepth, child);
    std::erase(m_children, keepAlive);
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(m_children))
        removeChild(child);
}

void Node::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

const std::vector<Node*>& Node::getChildrenByDepth() {
    // The order holds still while the children are being drawn.
    if (m_needsSorting && !m_isBeingVisited) {
        // Starts again from the order of adding. If A and B share depth 0 and A goes to 1 and
        // back, sorting the old list would leave B before A.
        m_childrenByDepth.assign(m_children.begin(), m_children.end());
        std::ranges::stable_sort(m_childrenByDepth, {}, &Node::m_zOrder);
        m_needsSorting = false;
    }
    return m_childrenByDepth;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(m_zOrder, zOrder) != zOrder && m_parent)
        m_parent->m_needsSorting = true;
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback enters at once through `adopt`. The test
    // below then skips children that entered that way or were removed meanwhile.
    m_isRunning = true;
    m_isPaused = false;
    for (Node* child : std::vector(m_children)) {
        if (child->m_parent == this && !child->m_isRunning)
            child->onEnter();
    }
}

void Node::onExit() {
    m_isRunning = false;
    m_isPaused = true;
    for (Node* child : std::vector(m_children)) {
        if (child->m_isRunning)
            child->onExit();
    }
}

void Node::stopEverything() {
    stopAllActions();
    m_timers.clear();
    for (Node* child : std::vector(m_children))
        child->stopEverything();
}

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    // The previous node may hold the only reference, and stopping the action there would destroy
    // it before it starts here.
    const Ptr<Action> keepAlive = action;
    if (Node* previous = action->getNode())
        previous->stopAction(action);
    Scheduler& scheduler = Scheduler::get();
    scheduler.m_acting.add(*this);
    m_actions.start(*action, *this, scheduler.m_actionPass);
    return action;
}

void Node::stopAction(const Action* action) {
    m_actions.stop(action);
}

void Node::stopAllActions() {
    m_actions.stopAll();
}

void Node::enlistTimers() {
    Scheduler::get().m_timed.add(*this);
}

void Node::visit(DrawList& list, const Transform& parentToWorld) {
    const Transform toWorld = parentToWorld * getTransform();
    // Fetched before the flag is set, since the flag holds off sorting. This is the live list, so
    // a child added during the visit is drawn in the same frame, after the others, and sorted in
    // the next.
    const std::vector<Node*>& children = getChildrenByDepth();
    const bool wasBeingVisited = std::exchange(m_isBeingVisited, true);

    // By index, since the list may grow on the way.
    size_t next = 0;
    const auto visitNext = [&] {
        Node* child = children[next++];
        // The `Ptr` keeps the child alive should it be removed during its own visit.
        if (child->m_isVisible)
            Ptr<Node>(child)->visit(list, toWorld);
    };
    // Depths -1, 0 and 2 give: the child at -1, the node itself, then 0 and 2.
    while (next < children.size() && children[next]->m_zOrder < 0)
        visitNext();
    draw(list, toWorld);
    while (next < children.size())
        visitNext();

    m_isBeingVisited = wasBeingVisited;
}

} // namespace engine
