// How CDataUser reads and writes the save file without ever losing one.

#include "game/data/CDataUser.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "libQel/json/CJson.h"

#include <future>

namespace {

using engine::Files;
using qel::CJson;

/// A damaged save that cannot be moved has been reported.
bool s_bStuckSaveReported = false;
/// While it is under way the file is its own: everything else here waits for it first.
std::future<bool> s_backgroundWrite;

void awaitBackgroundWrite() {
    if (s_backgroundWrite.valid())
        s_backgroundWrite.get();
}

std::string savePath() {
    return Files::writablePath(CJson::kSaveFile);
}

/// The object in the save file, which is empty when there is no file. Nothing when it is damaged.
std::optional<Json::Value> readSaveObject() {
    if (!Files::exists(savePath()))
        return Json::objectValue;
    std::string error;
    const auto value = CJson::parse(Files::read(savePath()).value_or(""), error);
    if (value && value->isObject())
        return value;
    engine::log::info("[CDataUser::readJsonFile] Json::Reader Parse error! %s", error.c_str());
    return std::nullopt;
}

/// Whether the way is clear for a new save.
bool moveDamagedSaveAside() {
    const auto keptAs = Files::moveAside(savePath());
    if (keptAs)
        engine::log::error("[CDataUser] the save is damaged; it is kept as %s", keptAs->c_str());
    else if (!s_bStuckSaveReported)
        engine::log::error("[CDataUser] %s is damaged and cannot be moved; progress is not saved",
                           savePath().c_str());
    s_bStuckSaveReported = !keptAs;
    return keptAs.has_value();
}

bool writeSave(const SaveData& save) {
    // Starting from what is on disk keeps the keys that this version does not know.
    const std::optional<Json::Value> onDisk = readSaveObject();
    if (!onDisk && !moveDamagedSaveAside())
        return false;
    Json::Value object = onDisk.value_or(Json::objectValue);
    save.writeTo(object);
    return object == onDisk || CJson::shareCJson()->setJsonValueToFile(CJson::kSaveFile, object);
}

} // namespace

void CDataUser::prepareSave() {
    awaitBackgroundWrite();
    const bool hadSave = Files::exists(savePath());
    if (!hadSave)
        CJson::shareCJson()->setDateToFile();
    readJsonFile();

    if (getIsFirst()) {
        if (hadSave)
            recoverDragonsFromSave();
        setIsFirst(false);
    }
    writeJsonFile();
}

void CDataUser::readJsonFile() {
    awaitBackgroundWrite();
    std::optional<Json::Value> object = readSaveObject();
    if (!object && moveDamagedSaveAside()) {
        CJson::shareCJson()->setDateToFile();
        object = readSaveObject();
    }
    s_data = SaveData::fromJson(object.value_or(Json::objectValue));
    s_bIsRead = true;
}

bool CDataUser::beginWrite() {
    awaitBackgroundWrite();
    if (!s_bIsRead)
        return false;
    // Gives the store another try if its last write failed.
    engine::KeyValueStore::shared().flush();
    return true;
}

bool CDataUser::writeJsonFile() {
    return beginWrite() && writeSave(s_data);
}

void CDataUser::writeJsonFileInBackground() {
    if (beginWrite())
        s_backgroundWrite = std::async(std::launch::async, writeSave, s_data);
}

void CDataUser::unload() {
    awaitBackgroundWrite();
    s_data = {};
    s_bIsRead = false;
    engine::KeyValueStore::shared().unload();
}
