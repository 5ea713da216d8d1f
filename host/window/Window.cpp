#include "host/window/Window.h"

#include <stdexcept>

namespace host {

Window::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing, and its look for Wayland prints
    // a complaint when nobody is logged in. SDL_VIDEODRIVER in the environment still overrides
    // this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11");
    // Java turns signals into an orderly quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The mouse and the fingers are both read, so neither may imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The desktop would otherwise file the window under "java".
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "dragonward", /*overwrite=*/0);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            "no display was found; start the game from a desktop, or set DISPLAY");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, int width, int height) {
    constexpr int kBitsPerChannel = 8;
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, kBitsPerChannel);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);

    m_pWindow.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (m_pWindow)
        m_pContext.reset(SDL_GL_CreateContext(m_pWindow.get()));
    if (!m_pContext)
        throw std::runtime_error(std::string("OpenGL ES 2 is not available (") + SDL_GetError() +
                                 "); install your graphics driver or libgl1-mesa-dri");
    chooseSwapInterval();
    // Keys are commands here; an input method must not swallow them.
    SDL_StopTextInput();
}

SDL_Point Window::size() const {
    SDL_Point size{};
    SDL_GetWindowSize(m_pWindow.get(), &size.x, &size.y);
    return size;
}

void Window::present() {
    SDL_GL_SwapWindow(m_pWindow.get());
}

/// Waits for the monitor, against tearing, unless it is too slow to show every frame of the game.
void Window::chooseSwapInterval() {
    constexpr int kSlowestUsableHertz = 59;
    constexpr int kWaitUnlessLate = -1;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_pWindow.get()), &mode);
    if (mode.refresh_rate < kSlowestUsableHertz)
        SDL_GL_SetSwapInterval(0);
    else if (SDL_GL_SetSwapInterval(kWaitUnlessLate) != 0)
        SDL_GL_SetSwapInterval(1);
}

} // namespace host
