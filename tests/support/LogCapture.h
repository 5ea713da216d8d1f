#pragma once

#include <string>
#include <vector>

namespace test {

/// Collects the log while it lives, and keeps expected errors off the terminal. One at a time.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Whether any line, error or not, holds the text.
    bool contains(const std::string& text) const;
    const std::vector<std::string>& lines() const { return m_lines; }
    const std::vector<std::string>& errors() const { return m_errors; }
    void clear();

private:
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
};

} // namespace test
