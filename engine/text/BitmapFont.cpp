/*
 * Parses text font descriptions and keeps each finished font in a map that lasts as long as the
 * process. `load` answers from the map or lets `parse` fill a new font line by line. The order of
 * lines matters, since each glyph uses the line height and the picture read before it. A font that
 * fails is not stored, so the next `load` of it tries again.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

/// The value of `key=value` or `key="value"` in a line.
std::string field(const std::string& line, const std::string& key) {
    // The space and the '=' around the key keep "x" from matching inside "xoffset=" or "max=".
    size_t start = line.find(" " + key + "=");
    if (start == std::string::npos)
        return {};
    start += key.size() + 2;
    // A quoted value may contain spaces and runs to the closing quote; a plain one ends at the
    // next space or at the end of the line.
    const char terminator = line[start] == '"' ? line[start++] : ' ';
    return line.substr(start, line.find(terminator, start) - start);
}

float number(const std::string& line, const std::string& key) {
    return static_cast<float>(std::strtol(field(line, key).c_str(), nullptr, 10));
}

} // namespace

const BitmapFont* BitmapFont::load(const std::string& name) {
    auto& fonts = immortal<std::map<std::string, BitmapFont>>();
    if (const auto found = fonts.find(name); found != fonts.end())
        return &found->second;

    BitmapFont font;
    font.m_name = name;
    const std::optional<std::string> text = Files::read(Files::packagedPath(name));
    if (!text || !font.parse(*text)) {
        log::error("[BitmapFont::load] cannot load the font %s", name.c_str());
        return nullptr;
    }
    // A map does not move its entries when others are added, so pointers handed out earlier stay
    // valid.
    return &(fonts[name] = std::move(font));
}

bool BitmapFont::parse(const std::string& text) {
    Texture* texture = nullptr;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            m_lineHeight = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            // While this is null, `char` lines are skipped, and a font left without glyphs counts
            // as a failure.
            texture = TextureCache::get().loadBeside(m_name, field(line, "file"));
        } else if (line.starts_with("char ") && texture) {
            const Rect rect{number(line, "x"), number(line, "y"), number(line, "width"),
                            number(line, "height")};
            // The file measures `yoffset` down from the top of the line, while the frame counts up
            // from the bottom. With a line height of 40, a `yoffset` of 6 and a glyph 24 high, the
            // picture starts 40 - 6 - 24 = 10 above the bottom.
            const Vec2 trim{number(line, "xoffset"),
                            m_lineHeight - number(line, "yoffset") - rect.height};
            const float advance = number(line, "xadvance");
            const auto character = static_cast<char>(static_cast<int>(number(line, "id")));
            m_glyphs[character] = {{texture, rect, false, trim, {advance, m_lineHeight}}, advance};
        }
    }
    return !m_glyphs.empty();
}

const BitmapFont::Glyph* BitmapFont::require(char character) const {
    const auto found = m_glyphs.find(character);
    if (found != m_glyphs.end())
        return &found->second;
    log::error("[BitmapFont::require] %s has no glyph '%c'", m_name.c_str(), character);
    return nullptr;
}

} // namespace engine
