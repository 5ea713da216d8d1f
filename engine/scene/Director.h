#pragma once

#include "engine/core/Immortal.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/SceneStack.h"

#include <atomic>
#include <chrono>
#include <optional>

namespace engine {

/// Runs the frames. A frame is: scene change, actions, scheduled callbacks, drawing.
///
/// The host calls `drawFrame`, which goes by the wall clock; tests call `step`, which goes by
/// whatever time they give it. Either draws through `Gpu` when that has a context, and otherwise
/// does everything but the GL calls.
class Director {
public:
    /// No frame counts for more than this, so that a stall is not one long step.
    static constexpr float kLongestFrameSeconds = 0.1f;

    static Director& get() { return immortal<Director>(); }

    View& getView() { return m_view; }

    /// How often the host should ask for a frame.
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double getFrameInterval() const { return m_frameInterval; }

    // Scenes. A change comes at the start of the next frame: the old scene exits and then the new
    // one enters. With `slideSeconds` the new one slides in from the right. Touches and keys are
    // dropped from the request to the end of the slide, and fingers that are down are cancelled.

    /// Also starts the first scene. The scene underneath is paused and goes on when it is back.
    void pushScene(Scene* scene, float slideSeconds = 0.0f);
    /// Like popping, it stops the old scene's actions and schedules for good: a scene that is kept
    /// and pushed again starts what it needs when it enters.
    void replaceScene(Scene* scene, float slideSeconds = 0.0f);
    /// Popping the last scene ends the director.
    void popScene();
    Scene* getRunningScene() const { return m_scenes.getRunning(); }
    bool isChangingScene() const { return m_scenes.isChangePending() || m_scenes.isSliding(); }

    /// Asks for the end, which the next frame brings. Any thread may call it.
    /// `exitStatus` is for the host's process.
    void end(int exitStatus = 0);
    /// Ends at once: every scene exits and is let go. Pushing a scene afterwards starts anew.
    void endNow();
    bool hasEnded() const { return m_hasEnded; }
    int getExitStatus() const { return m_exitStatus; }

    // Frames.

    /// One frame by the wall clock.
    void drawFrame();
    /// One frame of the given length. Loading textures arrive one a frame, waited for if need be,
    /// so that a run repeats exactly.
    void step(float seconds = 1.0f / 60.0f);
    /// While stopped, frames and input do nothing. Stopping cancels the fingers that are down.
    void stopFrames();
    void startFrames();
    /// The sum of all frames' lengths.
    double getSeconds() const { return m_seconds; }
    /// What the last frame drew.
    const DrawList& getDrawList() const { return m_drawList; }

    /// Builds everything again in a new GL context and posts `Notifications::kGraphicsRestored`.
    void restoreGraphics();

    // Input. `View::toScreen` turns the host's pixels into the screen points wanted here.

    void handleTouch(TouchPhase phase, const Touch& touch);
    void handleKey(Key key);

private:
    using Clock = std::chrono::steady_clock;

    void runFrame(float seconds, bool waitsForTextures);
    void settleScenes();
    bool takesInput() const;

    View m_view;
    SceneStack m_scenes;
    DrawList m_drawList;
    std::optional<Clock::time_point> m_lastFrameTime;
    double m_frameInterval = 1.0 / 60.0;
    double m_seconds = 0.0;
    bool m_isStopped = false;
    bool m_hasEnded = false;
    std::atomic<bool> m_isEndAsked = false;
    std::atomic<int> m_exitStatus = 0;
};

} // namespace engine
