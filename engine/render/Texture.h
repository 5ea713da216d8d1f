#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"

#include <string>

namespace engine {

/// A picture that the GPU can draw, one pixel to a point. It outlives a lost GL context: one from
/// a file reads the file again, and any other keeps its pixels.
class Texture : public Object {
public:
    /// `path` is the file that `image` came from, or empty.
    explicit Texture(Image image, std::string path = {});
    Texture(const Texture&) = delete;
    ~Texture() override;

    Size getSize() const {
        return {static_cast<float>(m_image.width), static_cast<float>(m_image.height)};
    }

    /// Smooth, as a new texture is, blends neighbouring pixels; otherwise the nearest one is shown.
    void setSmooth(bool isSmooth);

private:
    friend class Gpu;

    /// Makes the GL texture anew, when there is a context.
    void upload();
    void applyFilter() const;

    Image m_image;
    std::string m_path;
    unsigned m_glName = 0;
    bool m_isSmooth = true;
};

} // namespace engine
