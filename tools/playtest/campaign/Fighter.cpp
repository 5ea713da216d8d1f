#include "tools/playtest/campaign/Fighter.h"

#include "game/battle/Field.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "tests/support/Stage.h"

namespace playtest {
namespace {

using engine::Rect;
using engine::Vec2;

/// Physics runs at three times the pace of the clock.
constexpr float kPhysicsPace = 3.0f;
constexpr float kSecondsBetweenSkills = 10.0f;
constexpr float kSecondsBetweenErrands = 0.9f;

// A monster's urgency is the time it would need if it made straight for the dragon.
constexpr float kSlowestGuess = 45.0f; ///< Points a second.
constexpr float kTouchingDistance = 55.0f;
constexpr float kAlarmSeconds = 1.5f;
constexpr float kErrandSeconds = 3.0f;
constexpr float kLullSeconds = 6.5f;
/// Another monster must be this much more urgent to draw the aim away.
constexpr float kLoyaltySeconds = 1.0f;
/// One whose shots are already on their way can wait this much longer.
constexpr float kAwaitedSeconds = 3.0f;

// The work on the field, in seconds of steady hits, that ends a lull, is worth a power pickup, and
// is worth the skill.
constexpr float kLullWork = 1.5f;
constexpr float kPowerWork = 2.5f;
constexpr float kSkillWork = 5.0f;
constexpr std::size_t kSkillCrowd = 5;

/// How far from the dragon the finger likes to be, in order of preference.
constexpr float kReaches[] = {280.0f, 200.0f, 340.0f, 140.0f};
constexpr float kPickupRadius = 75.0f;
constexpr float kFireLineMargin = 8.0f;
/// How far the finger means to keep from the edge of the screen and from the head-up display.
constexpr float kControlMargin = 20.0f;

int toFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / test::kFrameSeconds));
}

float secondsAway(const Target& monster) {
    return (monster.place.distanceTo(dragonPlace()) - kTouchingDistance) /
           std::max(monster.velocity.length(), kSlowestGuess);
}

float secondsToSpare(const Glance& glance) {
    float least = INFINITY;
    for (const Target& monster : glance.monsters)
        least = std::min(least, secondsAway(monster));
    return least;
}

bool isOnPickup(Vec2 place, const Glance& glance) {
    return std::ranges::any_of(glance.pickups, [place](const Pickup& pickup) {
        return pickup.place.distanceTo(place) < kPickupRadius;
    });
}

bool isOverControl(Vec2 place, const Glance& glance, float margin = 0.0f) {
    return std::ranges::any_of(glance.controls, [place, margin](const Control& control) {
        const Rect& near = control.bounds;
        return place.x > near.x - margin && place.x < near.maxX() + margin &&
               place.y > near.y - margin && place.y < near.maxY() + margin;
    });
}

/// Whether a finger that comes down about there lands on the screen and works no control.
bool isClear(Vec2 place, const Glance& glance) {
    const Rect screen{kControlMargin, kControlMargin, ScreenSize.width - 2 * kControlMargin,
                      ScreenSize.height - 2 * kControlMargin};
    return screen.contains(place) && !isOverControl(place, glance, kControlMargin);
}

/// Whether the pickup hears of a touch before every control that it overlaps.
bool hearsFirst(const Pickup& pickup, const Glance& glance) {
    return std::ranges::all_of(glance.controls, [&pickup](const Control& control) {
        return !control.bounds.intersects(pickup.bounds) ||
               pickup.touchPriority < control.touchPriority;
    });
}

/// Where to touch to fire along `direction`, if anywhere. A finger that comes down on a pickup
/// fires nothing, so that is the last resort.
std::optional<Vec2> placeToFire(Vec2 direction, const Glance& glance) {
    std::optional<Vec2> onPickup;
    for (const float reach : kReaches) {
        Vec2 place = dragonPlace() + direction * reach;
        place.y = std::max(place.y, dragonPlace().y + kFireLineMargin);
        if (!isClear(place, glance))
            continue;
        if (!isOnPickup(place, glance))
            return place;
        onPickup = place;
    }
    return onPickup;
}

} // namespace

Fighter::Fighter(const Talent& talent)
    : m_talent(talent), m_eyes(toFrames(talent.reactionSeconds)), m_finger(talent.waver) {
    const MagicType type = basicShotOf(CDataUser::getCurrentDragon());
    const CDataMagic& shot = *CDataApp::getDataMagic(type, CDataUser::getMagicLevel(type));
    m_shotDamage = CDataApp::getBattleAttack(shot);
    m_secondsPerShot = shot.getFireInterval();
    m_shotSpeed = shot.getSpeed() * kPhysicsPace;
}

bool Fighter::act() {
    const Glance& glance = m_eyes.look(++m_frame);
    if (glance.isInterrupted || !m_talent.fires) {
        m_errand.reset();
        m_finger.lift();
        return !glance.isInterrupted;
    }

    if (!m_errand && m_frame >= m_nextErrandFrame)
        m_errand = chooseErrand(glance);
    if (m_errand) {
        const auto mayComeDown = [this, &glance](Vec2 tip) {
            return (m_errand->catcher && m_errand->catcher->contains(tip)) ||
                   !isOverControl(tip, glance);
        };
        if (m_finger.tap(m_errand->place, mayComeDown)) {
            m_errand.reset();
            m_nextErrandFrame = m_frame + toFrames(kSecondsBetweenErrands);
        }
    } else if (const Target* target = chooseTarget(glance)) {
        shootAt(*target, glance);
    } else {
        m_finger.lift();
    }
    return true;
}

float Fighter::getWorkSeconds(const Target& target) const {
    return std::ceil(target.life / m_shotDamage) * m_secondsPerShot;
}

float Fighter::getWorkSeconds(const Glance& glance) const {
    float seconds = 0.0f;
    for (const Target& monster : glance.monsters)
        seconds += getWorkSeconds(monster);
    return seconds;
}

std::optional<Fighter::Errand> Fighter::chooseErrand(const Glance& glance) {
    const float spare = secondsToSpare(glance);
    const float work = getWorkSeconds(glance);
    const bool isSwamped = work > kSkillWork && glance.monsters.size() >= kSkillCrowd;
    if (glance.skillCharges > 0 && glance.skillButton && isSwamped && spare < kLullSeconds &&
        m_frame >= m_skillEndFrame) {
        m_skillEndFrame = m_frame + toFrames(kSecondsBetweenSkills);
        return Errand{glance.skillButton->center(), glance.skillButton};
    }

    for (const Pickup& pickup : glance.pickups) {
        // One that a part of the display would hear before it is left for later, unless it lies
        // well clear of that part.
        const std::optional<Rect> catcher =
            hearsFirst(pickup, glance) ? std::optional(pickup.bounds) : std::nullopt;
        if (!catcher && !isClear(pickup.place, glance))
            continue;
        if (pickup.kind == Pickup::Kind::Power && work > kPowerWork && spare > kAlarmSeconds)
            return Errand{pickup.place, catcher};
        if (pickup.kind == Pickup::Kind::Keepsake && spare > kErrandSeconds)
            return Errand{pickup.place, catcher};
    }
    return std::nullopt;
}

const Target* Fighter::chooseTarget(const Glance& glance) const {
    const auto urgency = [this](const Target& target) {
        const float seconds = secondsAway(target);
        if (isAwaited(target) && seconds > kAlarmSeconds)
            return seconds + kAwaitedSeconds;
        return target.identity == m_target ? seconds - kLoyaltySeconds : seconds;
    };
    // One that cannot be aimed at for the head-up display in the way is waited for.
    const auto chooseAmong = [&](const std::vector<Target>& targets) {
        const Target* chosen = nullptr;
        for (const Target& target : targets) {
            if (placeToHit(target, glance) && (!chosen || urgency(target) < urgency(*chosen)))
                chosen = &target;
        }
        return chosen;
    };
    const bool isLull = secondsToSpare(glance) > kLullSeconds && getWorkSeconds(glance) < kLullWork;
    const Target* item = isLull ? chooseAmong(glance.items) : nullptr;
    return item ? item : chooseAmong(glance.monsters);
}

float Fighter::getSecondsToHit(const Target& target) const {
    return m_talent.reactionSeconds + target.place.distanceTo(dragonPlace()) / m_shotSpeed;
}

std::optional<Vec2> Fighter::placeToHit(const Target& target, const Glance& glance) const {
    const Vec2 aim = target.place + target.velocity * (getSecondsToHit(target) * m_talent.lead);
    return placeToFire((aim - dragonPlace()).unit(), glance);
}

void Fighter::shootAt(const Target& target, const Glance& glance) {
    const Vec2 place = placeToHit(target, glance).value();

    const std::optional<Vec2> pressed = m_finger.getPressedPlace();
    if (pressed && isOnPickup(*pressed, glance) && !isOnPickup(place, glance))
        m_finger.lift();
    const bool isOnTarget =
        m_finger.hold(place, [&glance](Vec2 tip) { return !isOverControl(tip, glance); });

    // Rather than wait to see a target fall, move on once it has had as many shots as it needs.
    if (std::exchange(m_target, target.identity) != target.identity)
        m_secondsOnTarget = 0.0f;
    if (isOnTarget)
        m_secondsOnTarget += test::kFrameSeconds;
    if (m_secondsOnTarget >= getWorkSeconds(target)) {
        m_awaited[target.identity] = m_frame + toFrames(getSecondsToHit(target));
        m_secondsOnTarget = 0.0f;
    }
}

bool Fighter::isAwaited(const Target& target) const {
    const auto found = m_awaited.find(target.identity);
    return found != m_awaited.end() && m_frame < found->second;
}

} // namespace playtest
