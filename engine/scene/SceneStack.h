#pragma once

#include "engine/scene/Layer.h"

#include <vector>

namespace engine {

/// The scenes the director holds, and the change from one to the next. Requests change the stack
/// at once, but the running scene only when `settle` is called between two frames.
class SceneStack {
public:
    void push(Scene* scene, float slideSeconds);
    void replace(Scene* scene, float slideSeconds);
    void pop();
    /// Takes every scene off.
    void clear();

    /// Carries out what was asked since the last frame.
    void settle();
    void advanceSlide(float seconds);
    void draw(DrawList& list);

    Scene* getRunning() const { return m_running; }
    bool isChangePending() const { return m_isChangePending; }
    bool isSliding() const { return m_leaving != nullptr; }

private:
    void endSlide();

    std::vector<Ptr<Scene>> m_stack;
    /// Taken off the stack since the last frame.
    std::vector<Ptr<Scene>> m_dropped;
    Ptr<Scene> m_running;
    /// The scene that slides out. It has exited and is only drawn.
    Ptr<Scene> m_leaving;
    bool m_isChangePending = false;
    float m_askedSlideSeconds = 0.0f;
    float m_slideSeconds = 0.0f;
    float m_slideElapsed = 0.0f;
};

} // namespace engine
