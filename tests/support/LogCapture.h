#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace test {

/// Collects the log while it lives, and keeps expected errors off the terminal. One at a time.
/// The lines may come from any thread.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether any line, error or not, holds the text.
    bool contains(const std::string& text) const;
    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

} // namespace test
