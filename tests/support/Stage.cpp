/*
 * Turns a test's gestures and waits into touches, keys and fixed steps of the one global Director,
 * so frames run only when a helper here steps them.
 */
#include "tests/support/Stage.h"

namespace test {

using engine::Director;
using engine::TouchPhase;
using engine::Vec2;

void stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Director::get().step(kFrameSeconds);
}

void stepSeconds(float seconds) {
    // Rounds to the nearest frame, since cutting off a quotient just under a whole number would
    // lose one; 0.25 seconds gives 15 frames.
    stepFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void press(Vec2 where, int finger) {
    Director::get().handleTouch(TouchPhase::Began, {finger, where});
}

void moveTo(Vec2 where, int finger) {
    Director::get().handleTouch(TouchPhase::Moved, {finger, where});
}

void release(Vec2 where, int finger) {
    Director::get().handleTouch(TouchPhase::Ended, {finger, where});
}

void cancel(Vec2 where, int finger) {
    Director::get().handleTouch(TouchPhase::Cancelled, {finger, where});
}

void tap(Vec2 where) {
    press(where);
    stepFrames();
    release(where);
    stepFrames();
}

void drag(Vec2 from, Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        stepFrames();
        // The last move lands exactly on `to`, and no frame passes between it and the release.
        moveTo(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    release(to);
    stepFrames();
}

void pressKey(engine::Key key) {
    Director::get().handleKey(key);
    stepFrames();
}

Stage::Stage() : m_scene(engine::Scene::create()) {
    Director::get().pushScene(m_scene);
    stepFrames();
}

} // namespace test
