/*
 * Drives each frame in a fixed order and defers scene changes and `end` to the start of the next
 * one. Both `drawFrame` and `step` go through `runFrame`, which settles the scenes, delivers a
 * texture, advances the scheduler, draws and drains the release pool. Input passes only while a
 * scene runs undisturbed. After the end, frames do nothing until `pushScene` clears the flag.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/core/Notifications.h"
#include "engine/input/Input.h"
#include "engine/render/Gpu.h"
#include "engine/render/TextureCache.h"

namespace engine {

void Director::pushScene(Scene* scene, float slideSeconds) {
    if (!scene)
        return;
    m_hasEnded = false;
    m_scenes.push(scene, slideSeconds);
}

void Director::replaceScene(Scene* scene, float slideSeconds) {
    if (scene)
        m_scenes.replace(scene, slideSeconds);
}

void Director::popScene() {
    m_scenes.pop();
}

void Director::end(int exitStatus) {
    // Stored before the flag, so that whoever sees the flag also sees this status.
    m_exitStatus = exitStatus;
    m_isEndAsked = true;
}

void Director::endNow() {
    // Goes first, so that no picture arrives for a scene that is gone.
    TextureCache::get().cancelLoads();
    m_scenes.clear();
    settleScenes();
    m_drawList.reset(m_view.getScreenSize());
    Object::drainReleasePool();
    m_isEndAsked = false;
    m_isStopped = false;
    m_hasEnded = true;
}

void Director::drawFrame() {
    const Clock::time_point now = Clock::now();
    // The first frame, and the first after the time was reset, has no predecessor and counts as 0
    // seconds.
    const std::chrono::duration<float> sinceLast = now - m_lastFrameTime.value_or(now);
    m_lastFrameTime = now;
    runFrame(sinceLast.count(), false);
}

void Director::step(float seconds) {
    runFrame(seconds, true);
}

void Director::runFrame(float seconds, bool waitsForTextures) {
    // Tested before the stopped state, so an end asked for while stopped still happens.
    if (m_isEndAsked) {
        endNow();
        return;
    }
    if (m_isStopped || m_hasEnded)
        return;
    seconds = std::clamp(seconds, 0.0f, kLongestFrameSeconds);
    m_seconds += seconds;

    // Only losing a scene ends the director; frames before the first push have none to lose and
    // carry on.
    const bool hadScene = getRunningScene() != nullptr;
    settleScenes();
    if (hadScene && !getRunningScene()) {
        endNow();
        return;
    }
    m_scenes.advanceSlide(seconds);
    TextureCache::get().deliverNext(waitsForTextures);
    Scheduler::get().advance(seconds);

    m_drawList.reset(m_view.getScreenSize());
    m_scenes.draw(m_drawList);
    Gpu::get().drawToFrame(m_drawList, m_view);
    Object::drainReleasePool();
}

void Director::settleScenes() {
    // The cancelled touches must reach the old scene before `settle` makes it exit.
    if (m_scenes.isChangePending())
        Input::get().cancelTouches();
    m_scenes.settle();
}

void Director::stopFrames() {
    m_isStopped = true;
    Input::get().cancelTouches();
}

void Director::startFrames() {
    m_isStopped = false;
    // Forgets the time spent stopped, which would otherwise count as one frame of up to
    // `kLongestFrameSeconds`.
    m_lastFrameTime.reset();
}

void Director::restoreGraphics() {
    Gpu::get().attach();
    m_lastFrameTime.reset();
    Notifications::get().post(Notifications::kGraphicsRestored);
}

bool Director::takesInput() const {
    return getRunningScene() && !m_isStopped && !m_isEndAsked && !isChangingScene();
}

void Director::handleTouch(TouchPhase phase, const Touch& touch) {
    if (takesInput())
        Input::get().dispatchTouch(phase, touch);
}

void Director::handleKey(Key key) {
    if (takesInput())
        Input::get().dispatchKey(key);
}

} // namespace engine
