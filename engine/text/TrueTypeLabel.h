#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// One line of UTF-8 text in a TrueType font, as a white sprite to be tinted. Every change of the
/// text makes a texture, so numbers that keep changing belong in a `BitmapLabel`.
class TrueTypeLabel : public Sprite {
public:
    /// `fontName` is a packaged file or a full path. Null, with an error in the log, when the font
    /// cannot be opened.
    static TrueTypeLabel* create(const std::string& text, const std::string& fontName, int points) {
        return engine::create<TrueTypeLabel>(text, fontName, points);
    }
    bool init(const std::string& text, const std::string& fontName, int points);

    bool setText(const std::string& text);
    const std::string& getText() const { return m_text; }

private:
    std::string m_text;
    std::string m_fontName;
    int m_points = 0;
};

} // namespace engine
