/*
 * Gives tests an OpenGL ES 2 context without a window, drawing into an EGL pbuffer. The
 * constructor makes the context current before it attaches the Gpu, and the view takes the size of
 * the surface. The frame can then be read back, or the context replaced to test recovery.
 */
#include "tests/support/OffscreenGl.h"

#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace test {

OffscreenGl::OffscreenGl(int width, int height)
    : m_display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLint found = 0;
    // eglChooseConfig can succeed with no match, so the count is checked as well.
    if (!eglInitialize(m_display, nullptr, nullptr) ||
        !eglChooseConfig(m_display, wanted, &m_config, 1, &found) || found == 0)
        throw std::runtime_error("no OpenGL ES 2 without a window on this machine");
    m_surface = eglCreatePbufferSurface(m_display, m_config, size);
    makeContext();

    engine::Director::get().getView().setFrameSize(
        {static_cast<float>(width), static_cast<float>(height)});
    engine::Gpu::get().attach();
}

// The display is left open: closing it unloads the driver, whose own leaks then have no names.
OffscreenGl::~OffscreenGl() {
    destroyContext();
    eglDestroySurface(m_display, m_surface);
}

void OffscreenGl::loseContext() {
    destroyContext();
    makeContext();
    // The new context holds none of the old one's textures or programs, so the engine must restore
    // its own.
    engine::Director::get().restoreGraphics();
}

engine::Image OffscreenGl::read() const {
    return engine::Gpu::get().readFrame(engine::Director::get().getView());
}

engine::Rgba OffscreenGl::pixelAt(int x, int y) const {
    const engine::Image frame = read();
    // Here y counts up from the bottom but image rows from the top: in a frame 640 high, y = 0 is
    // row 639.
    return frame.at(x, frame.height - 1 - y);
}

void OffscreenGl::makeContext() {
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    m_context = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, version);
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        throw std::runtime_error("cannot make an OpenGL ES 2 context");
}

void OffscreenGl::destroyContext() {
    engine::Gpu::get().detach();
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
}

} // namespace test
