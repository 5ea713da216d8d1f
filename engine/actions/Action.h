#pragma once

#include "engine/core/Ptr.h"

namespace engine {

class Node;

/// Something that happens to a node over time. Hand it to `Node::runAction`; keep it in a `Ptr` to
/// run it again, which starts it afresh. One action runs on one node at a time.
///
/// A derived class hears `onStart`, then `update` with its progress, then `onStop`. Progress 0
/// comes first (unless the duration is zero) and progress 1 comes last, exactly once. From inside
/// `update` it may stop, restart or release itself or its node.
class Action : public Object {
public:
    explicit Action(float seconds = 0.0f) : m_duration(seconds > 0.0f ? seconds : 0.0f) {}
    /// A copy is not running.
    Action(const Action& other) : Object(other), m_duration(other.m_duration) {}

    float getDuration() const { return m_duration; }
    bool isRunning() const { return m_node != nullptr; }
    /// The node it runs on; null unless it is running.
    Node* getNode() const { return m_node; }

    /// A new action that does the same.
    virtual Action* clone() const = 0;
    /// A new action that does it backwards, or null when that means nothing.
    virtual Action* reverse() const { return nullptr; }

    // These drive an action. They are for nodes and for actions made of others.

    void start(Node& node);
    /// Moves on by one frame and tells whether it is over. The first frame takes no time.
    virtual bool advance(float seconds);
    virtual void update(float progress) = 0;
    /// Does nothing unless it is running.
    void stop();
    /// Ends the run without the stop step, for when the node is being destroyed.
    virtual void abandon();
    /// Changes whenever it starts or stops, so that a caller can tell that a step did either.
    unsigned getRunNumber() const { return m_runNumber; }

protected:
    virtual void onStart() {}
    /// On completion and on early removal. `getNode` is null by now, hence the argument.
    virtual void onStop(Node&) {}

private:
    float m_duration;
    float m_elapsed = 0.0f;
    bool m_isFirstFrame = true;
    unsigned m_runNumber = 0;
    Node* m_node = nullptr;
};

} // namespace engine
