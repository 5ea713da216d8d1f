/*
 * Looks the glyphs up once, when the text is set, and keeps pointers to them, so that drawing only
 * walks the list and moves a pen.
 */
#include "engine/text/BitmapLabel.h"

#include "engine/render/DrawList.h"

namespace engine {

BitmapLabel::BitmapLabel(const std::string& text, const std::string& fontName)
    : m_font(BitmapFont::load(fontName)) {
    setAnchor({0.5f, 0.5f});
    setText(text);
}

void BitmapLabel::setText(const std::string& text) {
    m_text = text;
    if (!m_font)
        return;
    m_glyphs.clear();
    float width = 0.0f;
    for (const char character : m_text) {
        if (const BitmapFont::Glyph* glyph = m_font->require(character)) {
            m_glyphs.push_back(glyph);
            width += glyph->advance;
        }
    }
    Node::setContentSize({width, m_font->getLineHeight()});
}

void BitmapLabel::draw(DrawList& list, const Transform& toWorld) {
    const Rgba color = getShownColor();
    Transform pen = toWorld;
    for (const BitmapFont::Glyph* glyph : m_glyphs) {
        list.addFrame(pen, glyph->frame, color);
        // Stepping along the transform's own x axis keeps the glyphs in line when the label is
        // turned or scaled.
        pen.origin += pen.xAxis * glyph->advance;
    }
}

} // namespace engine
