/*
 * Hands each frame's time to the enlisted nodes, first to their actions and then to their timers.
 * A node leaves a roster by having its slot emptied, which is harmless during a walk. The walk
 * itself closes the gaps once it has served everyone.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Scheduler() : m_acting{&Node::m_actingSlot, {}}, m_timed{&Node::m_timedSlot, {}} {}

void Scheduler::Roster::add(Node& node) {
    if (node.*slotOf != Node::kNoSlot)
        return;
    node.*slotOf = static_cast<int>(nodes.size());
    nodes.push_back(&node);
}

void Scheduler::Roster::remove(Node& node) {
    if (node.*slotOf != Node::kNoSlot)
        nodes[static_cast<size_t>(std::exchange(node.*slotOf, Node::kNoSlot))] = nullptr;
}

template <class Serve>
void Scheduler::Roster::walk(Serve serve) {
    // Nodes that join during the walk lie past `count` and are first served in the next one.
    for (size_t slot = 0, count = nodes.size(); slot < count; ++slot) {
        // Holds the node through its turn, even if a callback releases it.
        const Ptr<Node> node = nodes[slot];
        if (node && !serve(*node))
            remove(*node);
    }
    std::erase(nodes, nullptr);
    // Erasing moves later nodes down, so the slots are numbered afresh: if slot 1 of 0, 1 and 2
    // was emptied, the last node now has slot 1.
    for (size_t slot = 0; slot < nodes.size(); ++slot)
        nodes[slot]->*slotOf = static_cast<int>(slot);
}

void Scheduler::advance(float seconds) {
    ++m_actionPass;
    m_acting.walk([&](Node& node) {
        node.m_actions.advance(node, seconds, m_actionPass);
        return !node.m_actions.isEmpty();
    });
    m_timed.walk([&](Node& node) {
        node.m_timers.advance(node, seconds);
        return !node.m_timers.isEmpty();
    });
}

} // namespace engine
