/*
 * Keeps the wanted order of scenes in a stack and lets the running scene catch up with it later.
 * Requests only edit the stack and raise a flag; `settle` then exits the old scene and enters the
 * top one. It may also start a slide, which `advanceSlide` moves along and `endSlide` finishes.
 * `draw` paints the running scene and, during a slide, the leaving one before it.
 */
#include "engine/scene/SceneStack.h"

#include "engine/render/DrawList.h"

namespace engine {

void SceneStack::push(Scene* scene, float slideSeconds) {
    m_stack.emplace_back(scene);
    m_askedSlideSeconds = slideSeconds;
    m_isChangePending = true;
}

void SceneStack::replace(Scene* scene, float slideSeconds) {
    // `pop` sets the asked slide to zero, so it has to run before `push` stores the new one.
    pop();
    push(scene, slideSeconds);
}

void SceneStack::pop() {
    if (m_stack.empty())
        return;
    m_dropped.push_back(m_stack.back());
    m_stack.pop_back();
    m_askedSlideSeconds = 0.0f;
    m_isChangePending = true;
}

void SceneStack::clear() {
    while (!m_stack.empty())
        pop();
}

void SceneStack::settle() {
    if (!m_isChangePending)
        return;
    // A slide still under way is finished first, which puts both of its scenes back at the origin
    // before the running one exits.
    endSlide();
    const Ptr<Scene> previous = m_running;
    if (previous)
        previous->onExit();
    // The list is emptied before the walk, so a `pop` made by one of these calls cannot alter what
    // is being walked.
    for (Scene* scene : std::exchange(m_dropped, {}))
        scene->stopEverything();

    // What the new scene asks for as it enters is the next frame's change.
    m_isChangePending = false;
    m_running = m_stack.empty() ? nullptr : m_stack.back();
    if (!m_running)
        return;
    // With no previous scene `m_leaving` stays null, so the first scene appears without a slide.
    if (m_askedSlideSeconds > 0.0f && previous != m_running) {
        m_leaving = previous;
        m_slideSeconds = m_askedSlideSeconds;
        m_slideElapsed = 0.0f;
    }
    m_running->onEnter();
}

void SceneStack::advanceSlide(float seconds) {
    if (!isSliding())
        return;
    m_slideElapsed += seconds;
    if (m_slideElapsed >= m_slideSeconds) {
        endSlide();
        return;
    }
    const float width = m_running->getContentSize().width;
    // The sine makes the slide start fast and end gently. At half time and a width of 480,
    // sin(pi/4) is about 0.707, so the old scene stands at -339 and the new one at 141.
    const float travelled = width * std::sin(m_slideElapsed / m_slideSeconds * kPi / 2.0f);
    m_leaving->setPosition({-travelled, 0.0f});
    m_running->setPosition({width - travelled, 0.0f});
}

void SceneStack::endSlide() {
    if (const Ptr<Scene> leaving = std::move(m_leaving)) {
        leaving->setPosition({});
        m_running->setPosition({});
    }
}

void SceneStack::draw(DrawList& list) {
    for (Scene* scene : {m_leaving.get(), m_running.get()}) {
        if (!scene || !scene->isVisible())
            continue;
        // Side by side, neither may show what it keeps beyond the screen's edge.
        list.setClip(isSliding() ? std::optional(scene->getBounds()) : std::nullopt);
        scene->visit(list, {});
    }
}

} // namespace engine
