/*
 * Keeps the clock of one run: `start` resets it, `advance` turns the elapsed time into progress
 * from 0 to 1, and `stop` or `abandon` ends it.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node& node) {
    m_node = &node;
    m_elapsed = 0.0f;
    m_isFirstFrame = true;
    ++m_runNumber;
    onStart();
}

bool Action::advance(float seconds) {
    if (!std::exchange(m_isFirstFrame, false))
        m_elapsed += seconds;
    // Comparing first makes the last step exactly 1 and keeps a zero duration from being divided
    // by.
    const float progress = m_elapsed >= m_duration ? 1.0f : m_elapsed / m_duration;
    update(progress);
    return progress == 1.0f;
}

void Action::stop() {
    // The node is cleared before `onStop`, so a second `stop` from in there does nothing and a
    // restart from there is kept.
    if (Node* node = std::exchange(m_node, nullptr)) {
        ++m_runNumber;
        onStop(*node);
    }
}

void Action::abandon() {
    m_node = nullptr;
    ++m_runNumber;
}

} // namespace engine
