#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Ptr.h"
#include "engine/render/Texture.h"

#include <deque>
#include <functional>
#include <future>
#include <map>
#include <string>

namespace engine {

/// Loads each packaged picture once and keeps it for the life of the process. A picture that
/// cannot be loaded is logged as an error, with its name, and comes back as null.
class TextureCache {
public:
    using Arrival = std::function<void(Texture*)>;

    static TextureCache& get() { return immortal<TextureCache>(); }

    Texture* load(const std::string& name);
    /// Loads the picture that a file such as a sprite sheet or a font names as its neighbour.
    Texture* loadBeside(const std::string& fileName, const std::string& pictureName);
    /// Null unless it is loaded already.
    Texture* find(const std::string& name) const;

    /// Decodes on the loader thread. `arrival` is called on the GL thread in a later frame, one
    /// picture a frame, in the order they were asked for. Let it hold what it needs as a `Ptr`.
    void loadAsync(const std::string& name, Arrival arrival);
    /// For the director: hands over the oldest asked-for picture, if it is ready or waited for.
    void deliverNext(bool waits);
    /// Forgets the pictures still on their way, without a word to those who asked.
    void cancelLoads();

private:
    struct Request {
        std::string name;
        Arrival arrival;
    };

    void decodeNext();
    Texture* keep(const std::string& name, std::optional<Image> image);

    /// By full path.
    std::map<std::string, Ptr<Texture>> m_textures;
    std::deque<Request> m_requests;
    /// The oldest request's picture. Decoding one at a time keeps the memory it takes small.
    std::future<std::optional<Image>> m_decoding;
};

} // namespace engine
