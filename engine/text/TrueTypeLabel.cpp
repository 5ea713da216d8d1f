/*
 * Renders the text with SDL_ttf and shows the result as the sprite's picture; `init` stores the
 * font's name and size first, because `setText` opens the font anew on each call.
 */
#include "engine/text/TrueTypeLabel.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <SDL_ttf.h>

#include <memory>

namespace engine {

bool TrueTypeLabel::init(const std::string& text, const std::string& fontName, int points) {
    m_fontName = fontName;
    m_points = points;
    return setText(text);
}

bool TrueTypeLabel::setText(const std::string& text) {
    // Runs once per process, and a failure is remembered, so every later call fails too.
    static const bool kCanRender = TTF_Init() == 0;
    const std::string path = Files::packagedPath(m_fontName);
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(
        kCanRender ? TTF_OpenFont(path.c_str(), m_points) : nullptr, TTF_CloseFont);
    // Leaving here keeps the former text and picture.
    if (!font) {
        log::error("[TrueTypeLabel::setText] cannot open the font %s", path.c_str());
        return false;
    }

    m_text = text;
    // An empty text has no picture.
    if (std::optional<Image> image = Image::fromSurface(
            TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255})))
        setTexture(make<Texture>(std::move(*image)));
    else
        setFrame({});
    return true;
}

} // namespace engine
