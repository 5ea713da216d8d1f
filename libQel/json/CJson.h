#pragma once

#include <json/value.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qel {

/// Reads and writes JSON files: the packaged ones, which never change, and the player's own in the
/// writable directory. Nothing here throws. A file that is missing or malformed is logged and reads
/// as null; a write replaces its file whole or, when it fails, says so and leaves the old one.
class CJson {
public:
    /// The player's save in the writable directory, and the packaged file that it starts from.
    static constexpr const char* kSaveFile = "udata.js";
    static constexpr const char* kPackagedSaveFile = "json/userdata.js";

    static CJson* shareCJson();

    /// The value of a JSON text, or nothing, with the reason in `error`, when it is malformed.
    static std::optional<Json::Value> parse(std::string_view text, std::string& error);

    /// Reads a packaged file.
    Json::Value getJsonFromFile(const std::string& name) const;
    /// Reads a file of the writable directory.
    Json::Value getJsonFromFile1(const std::string& name) const;

    /// Hands each row of a packaged table, an array of objects, to `readRow` with its number
    /// from 1. A row that is no object, or that holds a value which `readRow` cannot convert, is
    /// skipped with an error that names the file.
    void forEachRow(const std::string& name,
                    const std::function<void(const Json::Value& row, int number)>& readRow) const;

    /// Writes an indented file into the writable directory.
    bool setJsonValueToFile(const std::string& name, const Json::Value& value);
    /// Replaces the player's save with the packaged one, or with an empty one if that is unusable.
    bool setDateToFile();

    // One member of a packaged file's top-level object; false or zero when there is none.
    bool getBoolJsonValue(const std::string& name, const std::string& key) const;
    int getIntegerJsonValue(const std::string& name, const std::string& key) const;
    float getFloatJsonValue(const std::string& name, const std::string& key) const;

    // Write a compact copy of a packaged file, with one member changed, into the writable
    // directory.
    bool setBoolJsonValue(const std::string& name, const std::string& key, bool value);
    bool setIntegerJsonValue(const std::string& name, const std::string& key, int value);
    bool setFloatJsonValue(const std::string& name, const std::string& key, float value);

private:
    Json::Value getMember(const std::string& name, const std::string& key,
                          Json::ValueType as) const;
    bool setMember(const std::string& name, const std::string& key, const Json::Value& value);
    bool write(const std::string& name, const Json::Value& value, const char* indentation);

    /// The files whose last write failed, so that a run of failures is reported once.
    std::set<std::string> m_unwritablePaths;
};

} // namespace qel
