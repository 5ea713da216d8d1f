#pragma once

#include "engine/core/Immortal.h"

#include <cstdint>
#include <vector>

namespace engine {

class Node;

/// Gives each frame's time to the nodes that have actions or scheduled callbacks: all actions
/// first, then all callbacks, the nodes in the order they asked. Nodes enlist themselves and it
/// does not keep them alive.
class Scheduler {
public:
    static Scheduler& get() { return immortal<Scheduler>(); }

    void advance(float seconds);

private:
    friend class Node;

    /// Nodes in order. Each knows its own slot, so that leaving takes no search.
    struct Roster {
        int Node::*slotOf;
        std::vector<Node*> nodes;

        void add(Node& node);
        void remove(Node& node);
        /// Calls `serve` on each node and drops those for which it answers false.
        template <class Serve>
        void walk(Serve serve);
    };

    friend Scheduler& immortal<Scheduler>();
    Scheduler();

    Roster m_acting;
    Roster m_timed;
    std::uint64_t m_actionPass = 0;
};

} // namespace engine
