#pragma once

#include "tools/playtest/campaign/Eyes.h"
#include "tools/playtest/campaign/Finger.h"
#include "tools/playtest/campaign/Talent.h"

#include <map>

namespace playtest {

/// Plays the field of one battle with late eyes and one finger: shoots whatever will reach the
/// dragon first, breaks the items in the lulls, gathers pickups and casts the skill on a crowd. It
/// leaves the bomb and the prize boxes alone, and keeps its finger off the head-up display. Make it
/// once the battle's scene runs.
class Fighter {
public:
    explicit Fighter(const Talent& talent = {});

    /// Makes one frame's touches; the caller then runs the frame. Returns false, with the finger
    /// lifted, while it sees a dialog: answering those is up to the caller.
    bool act();

private:
    /// A pickup or button on the way to being tapped.
    struct Errand {
        engine::Vec2 place;
        /// Where the finger may come down even over the head-up display, as what it means to tap
        /// hears of the touch first.
        std::optional<engine::Rect> catcher;
    };

    std::optional<Errand> chooseErrand(const Glance& glance);
    /// The most urgent of those that can be aimed at.
    const Target* chooseTarget(const Glance& glance) const;
    float getSecondsToHit(const Target& target) const;
    /// Where to hold the finger to fire at where the target will be, unless no place will do.
    std::optional<engine::Vec2> placeToHit(const Target& target, const Glance& glance) const;
    void shootAt(const Target& target, const Glance& glance);
    bool isAwaited(const Target& target) const;
    /// How long steady hits would take to finish it, or all the monsters.
    float getWorkSeconds(const Target& target) const;
    float getWorkSeconds(const Glance& glance) const;

    Talent m_talent;
    Eyes m_eyes;
    Finger m_finger;
    int m_frame = 0;

    // What a player knows of the dragon's shot.
    float m_shotDamage;
    float m_secondsPerShot;
    float m_shotSpeed; ///< Points a second.

    std::optional<Errand> m_errand;
    /// No errand starts before the last one can be seen to be done.
    int m_nextErrandFrame = 0;
    int m_skillEndFrame = 0;

    const void* m_target = nullptr;
    float m_secondsOnTarget = 0.0f;
    /// Targets that have had their share of shots, and the frame at which the outcome will show.
    std::map<const void*, int> m_awaited;
};

} // namespace playtest
