/*
 * Hands out one shared texture per packaged path, loaded at once or through a queue. Both ways
 * look in the map first, and on a miss `keep` stores the picture or logs the failure. Only the
 * front request is ever being decoded; `deliverNext` takes it off, starts the next one and then
 * calls back. Map and queue have no lock, so the worker thread is given copies and touches
 * neither.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/storage/Files.h"

#include <filesystem>

#include <SDL_thread.h>

namespace engine {
namespace {

/// With no GL output nobody needs the pixels.
auto chooseDecoder() {
    return Gpu::get().isAttached() ? &Image::load : &Image::measure;
}

} // namespace

Texture* TextureCache::find(const std::string& name) const {
    const auto found = m_textures.find(Files::packagedPath(name));
    return found == m_textures.end() ? nullptr : found->second.get();
}

Texture* TextureCache::load(const std::string& name) {
    Texture* texture = find(name);
    return texture ? texture : keep(name, chooseDecoder()(Files::packagedPath(name)));
}

Texture* TextureCache::loadBeside(const std::string& fileName, const std::string& pictureName) {
    return load(std::filesystem::path(fileName).replace_filename(pictureName).string());
}

Texture* TextureCache::keep(const std::string& name, std::optional<Image> image) {
    const std::string path = Files::packagedPath(name);
    // A failure is not stored, so a later request for the same name tries the file again.
    if (!image) {
        log::error("[TextureCache::load] cannot load the picture %s", path.c_str());
        return nullptr;
    }
    return m_textures[path] = make<Texture>(std::move(*image), path);
}

void TextureCache::loadAsync(const std::string& name, Arrival arrival) {
    m_requests.push_back({name, std::move(arrival)});
    if (m_requests.size() == 1)
        decodeNext();
}

void TextureCache::decodeNext() {
    // A front request that is in the map already starts no decoding; the future stays invalid, and
    // `deliverNext` then answers from the map.
    if (!m_requests.empty() && !find(m_requests.front().name)) {
        m_decoding = std::async(std::launch::async, [decode = chooseDecoder(),
                                                     path = Files::packagedPath(
                                                         m_requests.front().name)] {
            std::optional<Image> image = decode(path);
            SDL_TLSCleanup(); // SDL frees a failure's text only for threads that it started itself.
            return image;
        });
    }
}

void TextureCache::deliverNext(bool waits) {
    if (m_requests.empty())
        return;
    const bool isDecoding = m_decoding.valid();
    if (isDecoding && !waits &&
        m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;

    std::optional<Image> image = isDecoding ? m_decoding.get() : std::nullopt;
    const Request request = std::move(m_requests.front());
    m_requests.pop_front();
    // Looked up again because a plain `load` may have stored the picture meanwhile. That texture
    // stays, since replacing it would drop the cache's hold on one already handed out.
    Texture* texture = find(request.name);
    if (!texture)
        texture = keep(request.name, std::move(image));
    // Comes before the callback: a `loadAsync` made there on an empty queue starts decoding
    // itself, and a start after it would decode the same picture twice.
    decodeNext();
    request.arrival(texture);
}

void TextureCache::cancelLoads() {
    m_requests.clear();
    // Letting go of a future from `std::async` waits for its thread, so this can block until the
    // decode is done. Left in place, the result would pass for the next request's picture.
    m_decoding = {};
}

} // namespace engine
