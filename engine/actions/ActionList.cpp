/*
 * Runs a node's actions in starting order and lets a step start or stop actions, its own included.
 * Stopping only empties an entry, and the holes are erased when `m_walks` is back at zero, so
 * indexes stay valid during nested walks.
 */
#include "engine/actions/ActionList.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionList::~ActionList() {
    for (Entry& entry : m_entries) {
        if (entry.action)
            entry.action->abandon();
    }
}

void ActionList::start(Action& action, Node& node, std::uint64_t pass) {
    m_entries.push_back({&action, pass});
    action.start(node);
}

void ActionList::stop(const Action* action) {
    const auto entry = std::ranges::find_if(
        m_entries, [=](const Entry& each) { return each.action.get() == action; });
    if (entry != m_entries.end())
        stopAt(static_cast<size_t>(entry - m_entries.begin()));
    closeHoles();
}

void ActionList::stopAll() {
    ++m_walks;
    // The count is taken beforehand, so actions started by an `onStop` survive.
    for (size_t index = 0, count = m_entries.size(); index < count; ++index)
        stopAt(index);
    --m_walks;
    closeHoles();
}

void ActionList::advance(const Node& node, float seconds, std::uint64_t pass) {
    ++m_walks;
    for (size_t index = 0; index < m_entries.size() && !node.isPaused(); ++index) {
        // The copy keeps the action alive if its step stops it, and stays valid if a start makes
        // `m_entries` reallocate.
        const Ptr<Action> action = m_entries[index].action;
        // The loop does reach entries added on the way, but an action started in pass 7 carries 7
        // and so waits for pass 8.
        if (action && m_entries[index].startPass != pass && action->advance(seconds))
            stopAt(index);
    }
    --m_walks;
    closeHoles();
}

int ActionList::count() const {
    return static_cast<int>(std::ranges::count_if(
        m_entries, [](const Entry& entry) { return entry.action != nullptr; }));
}

void ActionList::stopAt(size_t index) {
    if (const Ptr<Action> action = std::move(m_entries[index].action))
        action->stop();
}

void ActionList::closeHoles() {
    if (m_walks == 0)
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.action; });
}

} // namespace engine
