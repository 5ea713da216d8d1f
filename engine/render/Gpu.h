#pragma once

#include "engine/core/Immortal.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

#include <functional>

namespace engine {

/// Draws draw lists with OpenGL ES 2. The context is the host's: until `attach` says that there is
/// one, the engine makes no GL call at all.
class Gpu {
public:
    static Gpu& get() { return immortal<Gpu>(); }

    /// Takes the current context as a new one, and builds the shader and every texture in it.
    void attach();
    /// Forgets the context, which is about to go or is gone.
    void detach();
    bool isAttached() const { return m_program != 0; }

    void drawToFrame(const DrawList& list, const View& view);
    /// The frame as drawn so far, for screenshots and tests.
    Image readFrame(const View& view) const;

    /// A new texture of what `paint` draws on a clear ground. Its rows run upwards, as GL's do, so
    /// a sprite shows it upright when flipped in y. Null without a context or without an area.
    Texture* drawToTexture(int width, int height, const std::function<void(DrawList&)>& paint);

private:
    friend class Texture;

    void draw(const DrawList& list, const Rect& viewport);
    static Image readPixels(int width, int height);

    std::vector<Texture*> m_textures;
    /// Stands in for the texture of plain-coloured quads.
    Ptr<Texture> m_white;
    unsigned m_program = 0;
    int m_scaleUniform = -1;
};

} // namespace engine
