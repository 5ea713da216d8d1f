#pragma once

#include "engine/scene/ColorNode.h"
#include "engine/text/BitmapFont.h"

namespace engine {

/// One line of text in a bitmap font, anchored at its centre. It is as wide as its glyphs advance
/// and as high as the font's line, and its glyphs take its colour and opacity.
class BitmapLabel : public ColorNode {
public:
    /// A font that cannot be loaded is logged as an error, and the label then shows nothing.
    BitmapLabel(const std::string& text, const std::string& fontName);

    static BitmapLabel* create(const std::string& text, const std::string& fontName) {
        return make<BitmapLabel>(text, fontName);
    }

    /// A character that the font lacks is logged as an error and left out.
    void setText(const std::string& text);
    const std::string& getText() const { return m_text; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    const BitmapFont* m_font;
    std::string m_text;
    std::vector<const BitmapFont::Glyph*> m_glyphs;
};

} // namespace engine
