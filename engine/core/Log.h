#pragma once

#include <functional>
#include <string>

/// The game's diary, one line to a call. Every line goes to the log file once one is open; only
/// errors also reach the terminal. Safe to call from any thread.
namespace engine::log {

enum class Level { Info, Error };

/// Begins the log file anew. Returns false when it cannot be written.
bool open(const std::string& path);

[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);

/// For what a player or a developer must hear of: a missing file, a save that failed.
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

/// How many errors this process has logged.
int errorCount();

/// Hears every line in place of the terminal. It must not log.
using Listener = std::function<void(Level, const std::string& line)>;

/// Sets the one listener; an empty one gives errors back to the terminal.
void setListener(Listener listener);

} // namespace engine::log
