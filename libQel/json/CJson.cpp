/*
 * Reads and writes JSON files, turning failures into log lines and plain return values instead of
 * exceptions. Whole-file reads, table rows and single members all pass through readFile and parse,
 * while every save ends in write. Reads by packaged name and by writable name are separate calls,
 * but writing goes to the writable path alone. The shared object also remembers which paths could
 * not be written.
 */
#include "libQel/json/CJson.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace qel {
namespace {

using engine::Files;

constexpr const char* kIndented = "   ";
constexpr const char* kCompact = "";

/// Nothing, and one line in the log, for a file that is missing, empty or malformed.
std::optional<Json::Value> readFile(const std::string& path) {
    const std::string text = Files::read(path).value_or("");
    if (text.empty()) {
        engine::log::error("[CJson::readFile] %s: file is open fail!", path.c_str());
        return std::nullopt;
    }
    std::string error;
    auto value = CJson::parse(text, error);
    if (!value)
        engine::log::error("[CJson::readFile] %s: Json::Reader Parse error! %s", path.c_str(),
                           error.c_str());
    return value;
}

} // namespace

CJson* CJson::shareCJson() {
    return &engine::immortal<CJson>();
}

std::optional<Json::Value> CJson::parse(std::string_view text, std::string& error) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this, text after the first value, as in "{} x", would be ignored and the parse would
    // succeed.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());

    // The reader throws, instead of returning false, when values are nested beyond its limit.
    // Catching that here gives callers one kind of failure to handle.
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, &error))
            return value;
    } catch (const Json::Exception& tooDeeplyNested) {
        error = tooDeeplyNested.what();
    }
    // Reader errors span several lines; this keeps each on one line in the log.
    std::ranges::replace(error, '\n', ' ');
    return std::nullopt;
}

// A failed read gives a null value, which the caller can't tell from a file that holds just null.
Json::Value CJson::getJsonFromFile(const std::string& name) const {
    return readFile(Files::packagedPath(name)).value_or(Json::Value());
}

Json::Value CJson::getJsonFromFile1(const std::string& name) const {
    return readFile(Files::writablePath(name)).value_or(Json::Value());
}

void CJson::forEachRow(
    const std::string& name,
    const std::function<void(const Json::Value& row, int number)>& readRow) const {
    const auto table = readFile(Files::packagedPath(name));
    if (!table)
        return;
    if (!table->isArray()) {
        engine::log::error("[CJson::forEachRow] %s is not an array of rows", name.c_str());
        return;
    }

    int number = 0;
    for (const Json::Value& row : *table) {
        // Skipped rows are counted too, so the number matches the place in the file: if the second
        // of three rows is bad, readRow completes for 1 and 3.
        ++number;
        // The try sits inside the loop so that a bad row costs only itself. Whatever readRow did
        // before it threw stays done, and exceptions of other kinds end the walk.
        try {
            // Thrown so that it shares the log line and the skip with rows whose fields have the
            // wrong type.
            if (!row.isObject())
                throw Json::LogicError("It is not an object.");
            readRow(row, number);
        } catch (const Json::Exception& fault) {
            engine::log::error("[CJson::forEachRow] %s: row %d is skipped. %s", name.c_str(),
                               number, fault.what());
        }
    }
}

bool CJson::setJsonValueToFile(const std::string& name, const Json::Value& value) {
    return write(name, value, kIndented);
}

bool CJson::setDateToFile() {
    const Json::Value packaged = getJsonFromFile(kPackagedSaveFile);
    // Replaces the whole save file; without a packaged object to copy, the save becomes an empty
    // object.
    return setJsonValueToFile(kSaveFile, packaged.isObject() ? packaged : Json::objectValue);
}

bool CJson::getBoolJsonValue(const std::string& name, const std::string& key) const {
    // Null converts to false here, and to 0 in the two getters below, so a missing file or key
    // gives that default.
    return getMember(name, key, Json::booleanValue).asBool();
}

int CJson::getIntegerJsonValue(const std::string& name, const std::string& key) const {
    return getMember(name, key, Json::intValue).asInt();
}

float CJson::getFloatJsonValue(const std::string& name, const std::string& key) const {
    return getMember(name, key, Json::realValue).asFloat();
}

bool CJson::setBoolJsonValue(const std::string& name, const std::string& key, bool value) {
    return setMember(name, key, value);
}

bool CJson::setIntegerJsonValue(const std::string& name, const std::string& key, int value) {
    return setMember(name, key, value);
}

bool CJson::setFloatJsonValue(const std::string& name, const std::string& key, float value) {
    return setMember(name, key, value);
}

Json::Value CJson::getMember(const std::string& name, const std::string& key,
                             Json::ValueType as) const {
    const Json::Value file = getJsonFromFile(name);
    // The conversion is checked first because asInt and its kin throw on a type that doesn't fit:
    // a text under an integer key gives 0, while 2.7 gives 2. The file is const, so looking up a
    // missing key yields null and inserts nothing.
    return file.isObject() && file[key].isConvertibleTo(as) ? file[key] : Json::Value();
}

bool CJson::setMember(const std::string& name, const std::string& key, const Json::Value& value) {
    Json::Value file = getJsonFromFile(name);
    // Storing by key needs an object; an array, for one, would make the next assignment throw.
    if (!file.isObject())
        file = Json::objectValue;
    file[key] = value;
    return write(name, file, kCompact);
}

bool CJson::write(const std::string& name, const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = indentation;
    const std::string text = Json::writeString(writer, value) + '\n';
    const std::string path = Files::writablePath(name);

    if (Files::replace(path, text)) {
        engine::log::info("[CJson::write] %s", path.c_str());
        // Forgetting the path lets a later failure be logged anew.
        m_unwritablePaths.erase(path);
        return true;
    }
    // Read at once, before another call can overwrite errno.
    const char* reason = std::strerror(errno);
    // The insert succeeds only for a path not yet in the set, so repeated failures log one error
    // until a write to that path works.
    if (m_unwritablePaths.insert(path).second)
        engine::log::error("[CJson::write] cannot write %s: %s", path.c_str(), reason);
    return false;
}

} // namespace qel
