#pragma once

#include "engine/actions/ActionList.h"
#include "engine/actions/TimerList.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace engine {

class DrawList;

/// One element of the scene tree: a place, a size, children, and things to do over time.
/// Its parent owns it.
///
/// A node's own space has its origin at the lower left of its content box; the anchor, given in
/// shares of that box, is the point that stands at the node's position and that it turns and
/// scales about. Actions and schedules wait while the node is paused, as it is until it enters
/// the running scene.
class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;

    static Node* create() { return make<Node>(); }

    // Place and shape.

    virtual void setPosition(Vec2 position) { m_position = position; }
    virtual Vec2 getPosition() const { return m_position; }
    /// Degrees, clockwise.
    virtual void setRotation(float degrees) { m_rotation = degrees; }
    virtual float getRotation() const { return m_rotation; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(Vec2 scale) { m_scale = scale; }
    Vec2 getScale() const { return m_scale; }
    virtual void setContentSize(Size size) { m_contentSize = size; }
    Size getContentSize() const { return m_contentSize; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Vec2 getAnchor() const { return m_anchor; }
    Vec2 getAnchorInPoints() const { return m_anchor * m_contentSize.toVec2(); }
    /// When set, the position is that of the lower left corner, and the anchor is only a pivot.
    void setPlacedByCorner(bool isByCorner) { m_isPlacedByCorner = isByCorner; }
    bool isPlacedByCorner() const { return m_isPlacedByCorner; }
    void setVisible(bool isVisible) { m_isVisible = isVisible; }
    bool isVisible() const { return m_isVisible; }

    /// From the node's own space to its parent's.
    virtual Transform getTransform() const;
    Transform getWorldTransform() const;
    Vec2 toWorld(Vec2 ownPoint) const { return getWorldTransform().apply(ownPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().unapply(worldPoint); }
    /// Around the content box, in the parent's space.
    Rect getBounds() const { return getTransform().boundsOf(Rect::at({}, m_contentSize)); }

    // The tree.

    /// The child keeps its own depth and tag where none is given. A null child is passed over.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// Also stops the actions and schedules of the child and all below it.
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return m_parent; }
    /// In the order they were added.
    const std::vector<Ptr<Node>>& getChildren() const { return m_children; }
    /// By depth, and in the order they were added among equals.
    const std::vector<Node*>& getChildrenByDepth();
    /// Children below zero are drawn behind the node itself.
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // Life in the running scene. Overrides call the base, which passes it on to the children.

    /// Also ends a pause.
    virtual void onEnter();
    /// Also pauses.
    virtual void onExit();
    bool isRunning() const { return m_isRunning; }
    /// Stops the actions and schedules of the node and all below it.
    void stopEverything();
    /// This node only, from this moment on.
    void setPaused(bool isPaused) { m_isPaused = isPaused; }
    bool isPaused() const { return m_isPaused; }

    // Actions and schedules.

    /// The first step comes with the next action pass. An action that is running already is
    /// stopped first; a null one is passed over. Returns the action.
    Action* runAction(Action* action);
    /// Does nothing unless that action is running on this node.
    void stopAction(const Action* action);
    void stopAllActions();
    int countActions() const { return m_actions.count(); }

    /// Calls one of the node's own methods, with the seconds since its last call, every `interval`
    /// seconds or else every frame. Scheduling a method twice registers it once.
    template <class T>
    void schedule(void (T::*method)(float), float interval = 0.0f) {
        T* self = static_cast<T*>(this);
        m_timers.add(method, interval, [=](float seconds) { (self->*method)(seconds); });
        enlistTimers();
    }
    template <class T>
    void unschedule(void (T::*method)(float)) {
        m_timers.remove(method);
    }
    template <class T>
    bool isScheduled(void (T::*method)(float)) const {
        return m_timers.contains(method);
    }

    // Drawing.

    /// Draws the node and its children. It is called on every visible node in every frame, with
    /// or without GL output, and may add and reorder nodes.
    virtual void visit(DrawList& list, const Transform& parentToWorld);
    /// What the colour of each child is multiplied by.
    virtual Rgba getTintForChildren() const { return {}; }

protected:
    /// Draws only the node itself.
    virtual void draw(DrawList&, const Transform& /*toWorld*/) {}
    /// Every `addChild` ends here, with the child's depth and tag set.
    virtual void adopt(Node& child);

private:
    friend class Scheduler;

    static constexpr int kNoSlot = -1;

    void enlistTimers();

    Vec2 m_position;
    Vec2 m_scale{1.0f, 1.0f};
    Vec2 m_anchor;
    Size m_contentSize;
    float m_rotation = 0.0f;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    bool m_isPlacedByCorner = false;
    bool m_isVisible = true;
    bool m_isRunning = false;
    bool m_isPaused = true;
    bool m_needsSorting = false;
    bool m_isBeingVisited = false;

    Node* m_parent = nullptr;
    std::vector<Ptr<Node>> m_children;
    std::vector<Node*> m_childrenByDepth;

    ActionList m_actions;
    TimerList m_timers;
    int m_actingSlot = kNoSlot;
    int m_timedSlot = kNoSlot;
};

} // namespace engine
