#pragma once

#include "engine/render/SpriteFrame.h"

#include <map>
#include <string>

namespace engine {

/// The glyph pictures of a ".fnt" file, one for each byte it can show. Fonts are loaded once and
/// live as long as the process.
class BitmapFont {
public:
    struct Glyph {
        /// Its box is the line's: the origin is the pen, at the bottom of the line.
        SpriteFrame frame;
        float advance = 0.0f;
    };

    /// Null, with an error in the log, when the file or its picture cannot be read.
    static const BitmapFont* load(const std::string& name);

    /// Null, with an error in the log, when the font lacks it.
    const Glyph* require(char character) const;
    float getLineHeight() const { return m_lineHeight; }

private:
    bool parse(const std::string& text);

    std::string m_name;
    float m_lineHeight = 0.0f;
    std::map<char, Glyph> m_glyphs;
};

} // namespace engine
