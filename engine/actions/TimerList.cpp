#include "engine/actions/TimerList.h"

#include "engine/scene/Node.h"

namespace engine {

void TimerList::clear() {
    for (const std::unique_ptr<Timer>& timer : m_timers)
        timer->key.reset();
}

void TimerList::advance(const Node& node, float seconds) {
    for (size_t index = 0, count = m_timers.size(); index < count && !node.isPaused(); ++index) {
        Timer& timer = *m_timers[index];
        timer.elapsed += seconds;
        if (timer.key.has_value() && timer.elapsed >= timer.interval)
            timer.callback(std::exchange(timer.elapsed, 0.0f));
    }
    std::erase_if(m_timers, [](const auto& timer) { return !timer->key.has_value(); });
}

} // namespace engine
