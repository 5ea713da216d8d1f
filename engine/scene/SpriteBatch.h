#pragma once

#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for sprites of one texture. Keeping them side by side in the tree is what lets the
/// renderer draw them all with one call.
class SpriteBatch : public Node {
public:
    /// Null when the picture cannot be loaded.
    static SpriteBatch* create(const std::string& pictureName) {
        return create(TextureCache::get().load(pictureName));
    }
    static SpriteBatch* create(Texture* texture) { return engine::create<SpriteBatch>(texture); }

    bool init(Texture* texture) {
        m_texture = texture;
        return texture != nullptr;
    }

    Texture* getTexture() const { return m_texture; }

private:
    Ptr<Texture> m_texture;
};

} // namespace engine
