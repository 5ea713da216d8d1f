/*
 * Carries out up to two strokes at once, with a finger's slot in `m_fingers` as its touch id from
 * press to release.
 */
#include "tools/playtest/monkey/Hand.h"

#include "tests/support/Stage.h"

namespace playtest {

void Hand::begin(const Stroke& stroke) {
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        if (!m_fingers[id]) {
            m_fingers[id] = Finger{stroke};
            test::press(stroke.from, id);
            return;
        }
    }
}

void Hand::advance() {
    for (int id = 0; id < std::ssize(m_fingers); ++id) {
        std::optional<Finger>& finger = m_fingers[id];
        if (!finger)
            continue;
        const Stroke& stroke = finger->stroke;
        // Compares before counting: 4 frames move to 1/4, 2/4, 3/4 and 4/4 and lift on the fifth
        // call. With 0 it lifts on the first, so the division below never meets a zero.
        if (finger->framesDown++ == stroke.frames) {
            (stroke.endsCancelled ? test::cancel : test::release)(stroke.to, id);
            finger.reset();
        } else if (stroke.from != stroke.to) {
            const float share =
                static_cast<float>(finger->framesDown) / static_cast<float>(stroke.frames);
            test::moveTo(lerp(stroke.from, stroke.to, share), id);
        }
    }
}

} // namespace playtest
