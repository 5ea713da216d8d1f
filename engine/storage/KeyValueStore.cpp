/*
 * Holds named integers in a map and mirrors them in one text file. Access goes through `values`,
 * which loads the file on first use. A changed value raises the unsaved flag, and `flush` writes
 * the whole map anew. A failed write leaves the flag raised, so the next `setInt` or `flush` tries
 * again.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

/// Nothing unless the text is one or more whole "key=value" lines.
std::optional<std::map<std::string, int>> parse(std::string_view text) {
    std::map<std::string, int> values;
    // The test stands at the end so that empty text goes through the checks too, and fails for
    // want of a line break.
    do {
        const size_t equals = text.find('=');
        const size_t lineEnd = text.find('\n');
        // A missing '=' gives `npos`, which is greater than any line end, so this comparison
        // catches it as well.
        if (lineEnd == std::string_view::npos || equals > lineEnd)
            return std::nullopt;

        int value = 0;
        const auto [end, error] = std::from_chars(&text[equals + 1], &text[lineEnd], value);
        // The number has to fill the rest of the line: "12x" stops at the 'x' and is refused, as
        // are an empty value and one too big for an int.
        if (error != std::errc() || end != &text[lineEnd])
            return std::nullopt;
        values[std::string(text.substr(0, equals))] = value;
        text.remove_prefix(lineEnd + 1);
    } while (!text.empty());
    return values;
}

} // namespace

KeyValueStore& KeyValueStore::shared() {
    static KeyValueStore store;
    return store;
}

bool KeyValueStore::contains(const std::string& key) {
    return values().contains(key);
}

int KeyValueStore::getInt(const std::string& key, int fallback) {
    const auto found = values().find(key);
    return found == m_values.end() ? fallback : found->second;
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) {
    return getInt(key, fallback) != 0;
}

void KeyValueStore::setInt(const std::string& key, int value) {
    // `contains` loads the file if need be, so it must come before `m_values` is used directly.
    if (!contains(key) || m_values[key] != value) {
        m_values[key] = value;
        m_bUnsaved = true;
    }
    // Called even for an unchanged value, since an earlier write may still be owed.
    flush();
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setInt(key, value);
}

bool KeyValueStore::flush() {
    if (!m_bUnsaved)
        return true;

    std::string text;
    for (const auto& [key, value] : m_values)
        text += key + '=' + std::to_string(value) + '\n';

    const std::string path = Files::writablePath(kFileName);
    m_bUnsaved = !Files::replace(path, text);
    if (m_bUnsaved && !m_bFailureReported)
        log::error("[KeyValueStore::flush] cannot write %s: %s", path.c_str(),
                   std::strerror(errno));
    // A successful write clears this, so the next run of failures is reported again.
    m_bFailureReported = m_bUnsaved;
    return !m_bUnsaved;
}

void KeyValueStore::unload() {
    *this = {};
}

KeyValueStore::Values& KeyValueStore::values() {
    if (!m_bLoaded)
        load();
    return m_values;
}

void KeyValueStore::load() {
    // Set before the file is looked at, so a missing or damaged one is not tried again on every
    // access.
    m_bLoaded = true;
    const std::string path = Files::writablePath(kFileName);
    if (!Files::exists(path))
        return;
    if (auto values = parse(Files::read(path).value_or(""))) {
        m_values = std::move(*values);
        return;
    }
    log::error("[KeyValueStore::load] %s is damaged; it is kept as %s", path.c_str(),
               Files::moveAside(path).value_or(path).c_str());
}

} // namespace engine
