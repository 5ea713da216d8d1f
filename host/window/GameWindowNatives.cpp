// The native methods of the Java class GameWindow.

#include "com_quorvane_sdk_GameWindow.h"
#include "host/window/Window.h"

#include <optional>
#include <stdexcept>

namespace {

// Finger 0 stands for the mouse, so touch fingers are numbered from 1.
constexpr int kMouseFinger = 0;

// The one window of the process. `width`, `height`, `present` and the finger events use it
// unchecked, so Java must have opened it successfully first.
std::optional<host::Window> s_window;

/// Turns SDL's events into calls of a Java `GameWindow.Listener`.
class EventForwarder {
public:
    // The listener and its class are local JNI references, valid only during the native call that
    // received them. A forwarder must therefore not outlive `pollEvents`.
    EventForwarder(JNIEnv* env, jobject listener)
        : m_pEnv(env), m_listener(listener), m_class(env->GetObjectClass(listener)) {}

    void forward(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return forwardButton("onTouchBegan", event.button);
        case SDL_MOUSEBUTTONUP:
            return forwardButton("onTouchEnded", event.button);
        case SDL_MOUSEMOTION:
            // Moves are passed on whether or not a button is held, so the listener can get
            // `onTouchMoved` without a touch having begun.
            return touch("onTouchMoved", kMouseFinger, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN:
            return forwardFinger("onTouchBegan", event.tfinger);
        case SDL_FINGERMOTION:
            return forwardFinger("onTouchMoved", event.tfinger);
        case SDL_FINGERUP:
            return forwardFinger("onTouchEnded", event.tfinger);
        case SDL_KEYDOWN:
            return forwardKey(event.key);
        case SDL_WINDOWEVENT:
            return forwardWindow(event.window);
        case SDL_QUIT:
            // This only tells the listener; the window stays until Java calls `close`.
            return tell("onCloseRequested");
        default:
            return;
        }
    }

private:
    void forwardButton(const char* method, const SDL_MouseButtonEvent& event) {
        if (event.button == SDL_BUTTON_LEFT)
            touch(method, kMouseFinger, event.x, event.y);
    }

    void forwardFinger(const char* method, const SDL_TouchFingerEvent& event) {
        const SDL_Point size = s_window->size();
        // SDL gives finger positions as fractions of the window, while the mouse comes in window
        // coordinates. Scaling brings both to one measure: 0.5 across a window 800 wide becomes
        // 400.
        touch(method, static_cast<int>(kMouseFinger + 1 + event.fingerId), event.x * size.x,
              event.y * size.y);
    }

    void forwardKey(const SDL_KeyboardEvent& event) {
        // A key held down repeats its event; dropping the repeats gives one call for each press.
        if (event.repeat)
            return;
        const SDL_Keycode key = event.keysym.sym;
        if (key == SDLK_ESCAPE)
            tell("onBackKey");
        else if (key == SDLK_MENU || key == SDLK_APPLICATION)
            tell("onMenuKey");
    }

    void forwardWindow(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_MINIMIZED)
            tell("onMinimised");
        // A window that was maximised comes back without being "restored".
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
                 event.event == SDL_WINDOWEVENT_MAXIMIZED)
            tell("onRestored");
    }

    // The coordinates are `double` although the Java method takes floats, because C++ widens a
    // `float` passed through variable arguments, and JNI expects that. The method must match
    // `(IFF)V`: an int and two floats, returning nothing.
    void touch(const char* method, int finger, double x, double y) {
        m_pEnv->CallVoidMethod(m_listener, m_pEnv->GetMethodID(m_class, method, "(IFF)V"), finger,
                               x, y);
    }

    void tell(const char* method) {
        m_pEnv->CallVoidMethod(m_listener, m_pEnv->GetMethodID(m_class, method, "()V"));
    }

    JNIEnv* m_pEnv;
    jobject m_listener;
    jclass m_class;
};

} // namespace

// Returns null on success and the failure's message otherwise, so Java has to check the result.
// The exception is caught here because a C++ exception must not run on into the Java virtual
// machine.
jstring Java_com_quorvane_sdk_GameWindow_open(JNIEnv* env, jobject, jstring title, jint width,
                                              jint height) {
    const char* characters = env->GetStringUTFChars(title, nullptr);
    // The copy lets the Java characters be released before anything in the `try` block can throw.
    const std::string titleText = characters;
    env->ReleaseStringUTFChars(title, characters);
    try {
        // `emplace` destroys a window that is still open before it makes the new one, so after a
        // failure there is none.
        s_window.emplace(titleText, width, height);
        return nullptr;
    } catch (const std::runtime_error& failure) {
        return env->NewStringUTF(failure.what());
    }
}

jint Java_com_quorvane_sdk_GameWindow_width(JNIEnv*, jobject) {
    return s_window->size().x;
}

jint Java_com_quorvane_sdk_GameWindow_height(JNIEnv*, jobject) {
    return s_window->size().y;
}

void Java_com_quorvane_sdk_GameWindow_pollEvents(JNIEnv* env, jobject, jobject listener) {
    EventForwarder forwarder(env, listener);
    // The exception check comes before the poll: once a listener has thrown, no further Java
    // method may be called, and the remaining events stay queued for the next call.
    for (SDL_Event event; !env->ExceptionCheck() && SDL_PollEvent(&event);)
        forwarder.forward(event);
}

void Java_com_quorvane_sdk_GameWindow_present(JNIEnv*, jobject) {
    s_window->present();
}

void Java_com_quorvane_sdk_GameWindow_close(JNIEnv*, jobject) {
    // Closing twice does no harm, as resetting an empty optional does nothing.
    s_window.reset();
}
