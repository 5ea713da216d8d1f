#pragma once

#include "engine/scene/Director.h"

namespace test {

// Driving the director on the virtual clock. Places are in screen points.

constexpr float kFrameSeconds = 1.0f / 60.0f;

void stepFrames(int count = 1);
void stepSeconds(float seconds);

void press(engine::Vec2 where, int finger = 0);
void moveTo(engine::Vec2 where, int finger = 0);
void release(engine::Vec2 where, int finger = 0);
void cancel(engine::Vec2 where, int finger = 0);
/// Press, one frame, release, one frame.
void tap(engine::Vec2 where);
/// Press, one move in each of `frames` frames, release, one frame.
void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
/// The key, then one frame.
void pressKey(engine::Key key);

/// An empty scene that runs for as long as this lives.
class Stage {
public:
    Stage();
    Stage(const Stage&) = delete;
    ~Stage() { engine::Director::get().endNow(); }

    engine::Scene& scene() const { return *m_scene; }

    template <class T>
    T* add(T* node) const {
        m_scene->addChild(node);
        return node;
    }

private:
    engine::Ptr<engine::Scene> m_scene;
};

} // namespace test
