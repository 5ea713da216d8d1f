/*
 * Each request works out the picture behind a sheet, notes its path in m_files and hands it to the
 * texture cache. Each arrival raises a second counter, and when the two counters meet, the noted
 * paths lead back to the textures whose frames are cached. Sheets and listeners therefore belong
 * in place before loading starts.
 */
#include "libQel/common/CSpriteFrameAsyncLoader.h"

#include "engine/core/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/PropertyList.h"

#include <filesystem>

namespace qel {

using engine::TextureCache;

namespace {

/// The picture that a sheet names, or else the one that is named like the sheet.
std::string pictureOf(const std::string& sheetName) {
    // An unreadable sheet counts as an empty list, which names no picture and so ends at the
    // fallback below.
    const auto sheet = engine::PropertyList::read(sheetName).value_or(engine::PropertyList{});
    const std::string& named = sheet["metadata"]["textureFileName"].text();
    std::filesystem::path path = sheetName;
    if (!named.empty())
        return path.replace_filename(named);
    // The folder is kept: "ui/hero.plist" gives "ui/hero.png".
    path.replace_extension(".png");
    engine::log::info("[CSpriteFrameAsyncLoader::asyncLoadFile] falling back to %s", path.c_str());
    return path;
}

} // namespace

void CSpriteFrameAsyncLoader::asyncLoad() {
    for (const auto& [name, file] : m_files) {
        if (!name.empty())
            asyncLoadFile(name);
    }
}

void CSpriteFrameAsyncLoader::asyncLoadFile(const std::string& name) {
    if (name.empty()) {
        engine::log::error("plist filename should not be NULL");
        return;
    }
    const std::string picture = pictureOf(name);
    if (const auto found = m_files.find(name); found != m_files.end())
        found->second.texturePath = picture;
    // Counted before the request goes out, so the callback never divides by zero.
    ++m_iRequestedCount;
    TextureCache::get().loadAsync(
        picture, [self = engine::Ptr(this)](engine::Texture*) { self->asyncLoadFileCallBack(); });
}

void CSpriteFrameAsyncLoader::asyncLoadFileCallBack() {
    ++m_iLoadedCount;
    // The first arrival of four reports 0.25.
    m_onProgress(static_cast<float>(m_iLoadedCount) / static_cast<float>(m_iRequestedCount));
    if (m_iLoadedCount != m_iRequestedCount)
        return;
    for (const auto& [name, file] : m_files) {
        if (engine::Texture* texture = TextureCache::get().find(file.texturePath))
            engine::FrameCache::get().addSheet(name, texture);
    }
    m_onFinish();
}

} // namespace qel
