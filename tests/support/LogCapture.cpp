/*
 * Records log lines through the engine's listener, under a mutex because they may come from
 * several threads. Errors go into both lists, so contains() finds them too.
 */
#include "tests/support/LogCapture.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace test {

LogCapture::LogCapture() {
    engine::log::setListener([this](engine::log::Level level, const std::string& line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
        if (level == engine::log::Level::Error)
            m_errors.push_back(line);
    });
}

LogCapture::~LogCapture() {
    // The listener holds this object, so it is taken off before the lists go.
    engine::log::setListener({});
}

bool LogCapture::contains(const std::string& text) const {
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(
        m_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::vector<std::string> LogCapture::lines() const {
    const std::lock_guard lock(m_mutex);
    // The copy is made before the lock is released.
    return m_lines;
}

std::vector<std::string> LogCapture::errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

void LogCapture::clear() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
    m_errors.clear();
}

} // namespace test
