#pragma once

#include <map>
#include <string>

namespace engine {

/// Named integers and flags that outlive the process, kept as "key=value" lines in the writable
/// directory. The file is read on first use and replaced whenever a value changes. A damaged file
/// is reported and moved aside, and the store starts empty. Keys hold neither '=' nor line breaks.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "store.txt";

    static KeyValueStore& shared();

    bool contains(const std::string& key);
    int getInt(const std::string& key, int fallback = 0);
    bool getBool(const std::string& key, bool fallback = false);

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

    /// Tries again after a failed write, and costs nothing otherwise. A run of failures is reported
    /// once. Returns whether the file now holds every value.
    bool flush();

    /// Drops what is in memory, as a restart would: the next use reads the file again.
    void unload();

private:
    using Values = std::map<std::string, int>;

    Values& values();
    void load();

    Values m_values;
    bool m_bLoaded = false;
    bool m_bUnsaved = false;
    bool m_bFailureReported = false;
};

} // namespace engine
