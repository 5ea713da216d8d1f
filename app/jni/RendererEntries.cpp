// The native methods of the Java class GameRenderer. All are called on the GL thread.

#include "app/CGameDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"

#include <array>
#include <cstdlib>

namespace {

using engine::Director;
using engine::TouchPhase;

// The host's codes; GameRenderer.java has the same.
constexpr std::array kTouchPhases{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
// The host's key code is the index, so 0 is Back and 1 is Menu; reordering this needs the same
// change in Java.
constexpr std::array kKeys{engine::Key::Back, engine::Key::Menu};
// Shares the return value of `nativeDrawFrame` with the exit statuses, so a game that ended with
// status -1 would look as if it were still running.
constexpr jint kStillRunning = -1;

/// Made by the first init, and never deleted.
CGameDelegate* s_pDelegate = nullptr;

// Asks the Java renderer for the two directories by getter name, so those methods must exist
// there, take nothing and return a String. The directories come before the log, whose path lies in
// the writable one. A log that cannot be opened does not stop the launch.
void setUpFiles(JNIEnv* env, jobject renderer) {
    engine::Jni jni;
    const auto ask = [&](const char* getter) {
        return jni.toString(
            jni.callObject(renderer, jni.findMethod(env->GetObjectClass(renderer), getter,
                                                    "()Ljava/lang/String;")));
    };
    engine::Files::setPackagedDirectory(ask("getPackagedDirectory"));
    engine::Files::setWritableDirectory(ask("getWritableDirectory"));

    const std::string logPath = engine::Files::writablePath("game.log");
    if (!engine::log::open(logPath))
        engine::log::error("cannot write %s, so the game keeps no log", logPath.c_str());
}

// Called for every frame, so an unchanged size returns early and is neither set nor logged again.
void setSurfaceSize(jint width, jint height) {
    engine::View& view = Director::get().getView();
    const engine::Size size{static_cast<float>(width), static_cast<float>(height)};
    if (size == view.getFrameSize())
        return;
    view.setFrameSize(size);
    engine::log::info("[GameRenderer] the surface is %dx%d", width, height);
}

} // namespace

extern "C" {

JNIEXPORT void Java_com_quorvane_sdk_GameRenderer_nativeInit(JNIEnv* env, jobject renderer,
                                                             jint width, jint height) {
    // A later init finds the game already running and only restores its graphics; the scenes and
    // the delegate carry on. The new size is not lost, since the next `nativeDrawFrame` brings it.
    if (s_pDelegate) {
        Director::get().restoreGraphics();
        return;
    }
    setUpFiles(env, renderer);
    setSurfaceSize(width, height);
    engine::Gpu::get().attach();
    engine::Audio::shared().open();
    s_pDelegate = new CGameDelegate;
    // Without a GPU the launch is not tried at all. The delegate exists even after a failure,
    // because `nativeDrawFrame` still calls its `onEnd`.
    if (!engine::Gpu::get().isAttached() || !s_pDelegate->onLaunch())
        Director::get().end(EXIT_FAILURE);
}

JNIEXPORT jint Java_com_quorvane_sdk_GameRenderer_nativeDrawFrame(JNIEnv*, jobject, jint width,
                                                                  jint height) {
    setSurfaceSize(width, height);
    Director::get().drawFrame();
    if (!Director::get().hasEnded())
        return kStillRunning;

    // The delegate ends while the GPU is still attached. The host must draw no more after this, or
    // `onEnd` would run again.
    s_pDelegate->onEnd();
    engine::Gpu::get().detach();
    return Director::get().getExitStatus();
}

JNIEXPORT void Java_com_quorvane_sdk_GameRenderer_nativePause(JNIEnv*, jobject) {
    // Needs an earlier `nativeInit`, which makes the delegate.
    s_pDelegate->onBackground();
}

JNIEXPORT void Java_com_quorvane_sdk_GameRenderer_nativeResume(JNIEnv*, jobject) {
    s_pDelegate->onForeground();
}

JNIEXPORT void Java_com_quorvane_sdk_GameRenderer_nativeTouch(JNIEnv*, jobject, jint phaseCode,
                                                              jint finger, jfloat x, jfloat y) {
    const TouchPhase phase = kTouchPhases.at(phaseCode);
    const engine::Vec2 location = Director::get().getView().toScreen({x, y});
    // Only the first contact is logged, since moves would flood the log.
    if (phase == TouchPhase::Began)
        engine::log::info("[GameRenderer] touch at %.0f, %.0f", location.x, location.y);
    Director::get().handleTouch(phase, {finger, location});
}

JNIEXPORT void Java_com_quorvane_sdk_GameRenderer_nativeKey(JNIEnv*, jobject, jint keyCode) {
    Director::get().handleKey(kKeys.at(keyCode));
}

} // extern "C"
