/*
 * Turns each message into one string and then, under a single mutex, writes it to the file and to
 * the listener, or to stderr for an error when no listener is set. The state is immortal, so
 * static destructors can still log.
 */
#include "engine/core/Log.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::ofstream file;
    Listener listener;
    int errorCount = 0;
};

State& state() {
    return immortal<State>();
}

[[gnu::format(printf, 1, 0)]] std::string formatLine(const char* format, va_list arguments) {
    va_list copy;
    // Measuring uses up a va_list, so the first pass gets a copy and the second reads the
    // original.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);

    // A failed format gives a negative length and so an empty line. The extra byte below is the
    // string's own terminator.
    std::string line(std::max(length, 0), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    return line;
}

void write(Level level, const std::string& line) {
    State& log = state();
    const std::lock_guard lock(log.mutex);
    const bool isError = level == Level::Error;
    if (isError)
        ++log.errorCount;
    // Flushed line by line: the last lines before a crash are the ones that matter.
    if (log.file.is_open())
        log.file << (isError ? "error: " : "") << line << '\n' << std::flush;
    // The mutex is still held here and is not recursive, so a listener that logged would lock it
    // twice.
    if (log.listener)
        log.listener(level, line);
    else if (isError)
        std::fprintf(stderr, "dragonward: %s\n", line.c_str());
}

} // namespace

bool open(const std::string& path) {
    const std::lock_guard lock(state().mutex);
    state().file = std::ofstream(path);
    return state().file.is_open();
}

void info(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Info, formatLine(format, arguments));
    va_end(arguments);
}

void error(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(Level::Error, formatLine(format, arguments));
    va_end(arguments);
}

int errorCount() {
    const std::lock_guard lock(state().mutex);
    return state().errorCount;
}

void setListener(Listener listener) {
    const std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

} // namespace engine::log
