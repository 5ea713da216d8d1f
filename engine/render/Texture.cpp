/*
 * Keeps a picture available as a GL texture from one context to the next. Each texture lists
 * itself with `Gpu`, which calls `upload` for a new context and zeroes the name when the context
 * goes. With a path, the pixels are dropped after uploading and read from the file again when
 * needed; without one they stay in memory, as nothing else could restore them.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Gpu.h"

#include <GLES2/gl2.h>

namespace engine {

Texture::Texture(Image image, std::string path)
    : m_image(std::move(image)), m_path(std::move(path)) {
    Gpu::get().m_textures.push_back(this);
    upload();
}

Texture::~Texture() {
    // `Gpu` holds bare pointers, so a texture must leave the list before it is gone.
    std::erase(Gpu::get().m_textures, this);
    if (m_glName != 0)
        glDeleteTextures(1, &m_glName);
}

void Texture::setSmooth(bool isSmooth) {
    m_isSmooth = isSmooth;
    // Without a context the choice is just remembered, and `upload` applies it later.
    if (m_glName != 0)
        applyFilter();
}

void Texture::upload() {
    // The old name belonged to a context that is gone; deleting it could hit a texture of the new
    // one.
    m_glName = 0;
    if (Gpu::get().isAttached()) {
        if (m_image.pixels.empty() && !m_path.empty()) {
            if (std::optional<Image> image = Image::load(m_path))
                m_image = std::move(*image);
            else
                log::error("[Texture::upload] cannot load %s again", m_path.c_str());
        }
        glGenTextures(1, &m_glName);
        // Also binds the texture, which the calls below depend on.
        applyFilter();
        // OpenGL ES 2 requires clamping for sizes that are not powers of two; a texture that
        // repeats would read as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_image.width, m_image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, m_image.pixels.empty() ? nullptr : m_image.pixels.data());
    }
    // Assigning a new vector gives the memory back, where `clear` would keep it reserved. Width
    // and height remain.
    if (!m_path.empty())
        m_image.pixels = std::vector<Rgba>();
}

void Texture::applyFilter() const {
    const GLint filter = m_isSmooth ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

} // namespace engine
