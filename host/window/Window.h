#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace host {

/// A resizable desktop window whose OpenGL ES 2 context is current while it lives.
class Window {
public:
    /// Throws `std::runtime_error` with one line of advice for the player.
    Window(const std::string& title, int width, int height);

    SDL_Point size() const;
    void present();

private:
    /// Keeps SDL's video running, on a real display.
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };
    struct Release {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_GLContext context) const { SDL_GL_DeleteContext(context); }
    };

    void chooseSwapInterval();

    Video m_video;
    std::unique_ptr<SDL_Window, Release> m_pWindow;
    std::unique_ptr<void, Release> m_pContext;
};

} // namespace host
