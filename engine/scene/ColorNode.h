#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node with a colour and an opacity. Its children take them on only when it is asked to
/// cascade them.
class ColorNode : public Node {
public:
    void setColor(Rgb color) { m_color = Rgba::of(color, m_color.a); }
    Rgb getColor() const { return m_color.rgb(); }
    void setOpacity(std::uint8_t opacity) { m_color.a = opacity; }
    std::uint8_t getOpacity() const { return m_color.a; }

    void setCascadesColor(bool cascades) { m_cascadesColor = cascades; }
    void setCascadesOpacity(bool cascades) { m_cascadesOpacity = cascades; }

    /// Its own colour and opacity, times what its parent hands down.
    Rgba getShownColor() const {
        return getParent() ? m_color * getParent()->getTintForChildren() : m_color;
    }

    Rgba getTintForChildren() const override {
        if (!m_cascadesColor && !m_cascadesOpacity)
            return {};
        const Rgba shown = getShownColor();
        return Rgba::of(m_cascadesColor ? shown.rgb() : kWhite, m_cascadesOpacity ? shown.a : 255);
    }

private:
    Rgba m_color;
    bool m_cascadesColor = false;
    bool m_cascadesOpacity = false;
};

} // namespace engine
