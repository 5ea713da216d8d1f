// The special magics: series of delayed shots, and the show that goes with a dragon's skill.

#include "game/battle/magic/CMagicFactory.h"

#include "game/battle/Field.h"
#include "game/battle/effects/CEffectFactory.h"
#include "game/battle/hero/CHero.h"
#include "game/battle/magic/Skills.h"
#include "game/data/Global.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/common/CPoint.h"
#include "libQel/event/CEventBus.h"

using engine::Vec2;

/// How a magic falls from the sky.
struct Rain {
    // A type with no row at the player's level gets a row of zeros, whose shot count of 0 means
    // that nothing falls.
    MagicType type;
    float intervalSeconds;
    /// How far from the centre a drop may land.
    int reachX;
    int reachY;
    /// Where a drop starts, from where it lands.
    Vec2 source;
};

namespace {

// A drop that lands at (500, 300) starts at (100, 1040) and slants down; the bombs have no
// sideways part and fall straight.
constexpr Rain kFireRain{MagicType::FireRain, 0.2f, 60, 60, {-400.0f, 740.0f}};
constexpr Rain kBombs{MagicType::Nuclear, 0.3f, 480, 320, {0.0f, 640.0f}};

constexpr float kSkillShowDelaySeconds = 1.0f;
// Counts shots, not seconds: a row of 14 blasts has a show at shots 0, 6 and 12.
constexpr int kBlastsPerFlash = 6;

/// The black dragon's thunderbolts are only pictures; its blasts do the harm.
struct Mine {
    // Counted from the start of the storm, itself a second after the skill is fired: the first
    // bolt comes 2 seconds after firing, the last three together at 3.
    float delaySeconds;
    Vec2 fromCenter;
};

constexpr Mine kMines[] = {{1.0f, {100.0f, 100.0f}},
                           {1.5f, {200.0f, 300.0f}},
                           {2.0f, {-300.0f, 250.0f}},
                           {2.0f, {0.0f, 100.0f}},
                           {2.0f, {300.0f, 250.0f}}};

} // namespace

// Dragon skills are looked up first, then the other specials by type; whatever is left becomes one
// body that stands still. Only fire rain uses the place of the target: bombs fall around
// PointCenter and blasts start at the dragon.
void CMagicFactory::onFireMagic(qel::CEventData* data) {
    if (!data)
        return;
    const auto type = static_cast<MagicType>(data->getInt(event::key::kMagicType).value_or(0));
    const auto* target = data->get<qel::CPoint>(event::key::kTargetPoint);

    if (const Skill* skill = findSkill(type)) {
        if (beginSpecial(type, skill->code) && target) {
            sendBlasts(type);
            scheduleSkillShow(*skill);
        }
    } else if (type == MagicType::Nuclear) {
        if (beginSpecial(type, SkillCode::Nuclear) && target)
            rainDown(kBombs, PointCenter);
    } else if (type == MagicType::FireRain) {
        CSoundFactory::playMagicShoot(type);
        if (target)
            rainDown(kFireRain, target->point);
    } else if (type == MagicType::ReviveBlast) {
        if (target)
            sendBlasts(type);
    } else {
        shoot(type, PointNull, PointNull);
    }
}

bool CMagicFactory::beginSpecial(MagicType type, SkillCode code) {
    // Those who hear of the payment read the code.
    Global::sharedCenter()->m_iSkillCode = code;
    if (!beforeFire(type))
        return false;
    CSoundFactory::playMagicShoot(MagicType::Nuclear);
    return true;
}

// The lambda copies its values, since the caller's locals are gone when it runs.
void CMagicFactory::shootAfter(float seconds, MagicType type, Vec2 start, Vec2 target) {
    runAction(callAfter(seconds, [=, this] { shoot(type, start, target); }));
}

// Each drop draws its own landing place and starts at a fixed offset from it, so all fall along
// parallel lines. Bomb 2 leaves after 0.6 seconds; if it lands at center + (50, -20), it starts at
// center + (50, 620).
void CMagicFactory::rainDown(const Rain& rain, Vec2 center) {
    for (int shot = 0; shot < rowOf(rain.type).getShootCount(); ++shot) {
        const Vec2 end = center + randomOffset(rain.reachX, rain.reachY);
        shootAfter(static_cast<float>(shot) * rain.intervalSeconds, rain.type, end + rain.source,
                   end);
    }
}

void CMagicFactory::sendBlasts(MagicType type) {
    const CDataMagic& row = rowOf(type);
    // The dragon's place is read now, not when a blast leaves, so the whole series shares one
    // spot.
    for (int shot = 0; shot < row.getShootCount(); ++shot)
        shootAfter(static_cast<float>(shot) * row.getShootInterval(), type, dragonPlace(),
                   PointNull);
}

// The delayed call keeps a reference to the skill, so the skill must outlive this function; the
// rows that findSkill gives do. With 14 blasts 0.1 seconds apart, doShoot runs at 1.0 and plain
// flashes follow at 1.6 and 2.2.
void CMagicFactory::scheduleSkillShow(const Skill& skill) {
    const CDataMagic& row = rowOf(skill.type);
    for (int shot = 0; shot < row.getShootCount(); shot += kBlastsPerFlash) {
        const float delay =
            static_cast<float>(shot) * row.getShootInterval() + kSkillShowDelaySeconds;
        if (shot == 0)
            runAction(callAfter(delay, [this, &skill] { doShoot(skill); }));
        else
            runAction(callAfter(delay, showSkillEffect));
    }
}

void CMagicFactory::doShoot(const Skill& skill) {
    if (skill.hasSound)
        CSoundFactory::playMagicShoot(skill.type);
    m_pEffects->generate(dragonPlace() + skill.offset, skill.picture);
    if (skill.code == SkillCode::Black)
        startThunderstorm();
    m_pHero->fire({}, {0.0f, 1.0f});
    showSkillEffect();
    runAction(m_pShake);
}

void CMagicFactory::startThunderstorm() {
    m_pEffects->generate(PointCenter, effect::kElec);
    for (const Mine& mine : kMines) {
        const Vec2 place = PointCenter + mine.fromCenter;
        runAction(callAfter(mine.delaySeconds, [this, place] { doBlackSkill(place); }));
    }
}

void CMagicFactory::doBlackSkill(Vec2 minePlace) {
    m_pEffects->generate(minePlace, effect::kMine);
}

// Static, so that callAfter can take it as it is, with no object.
void CMagicFactory::showSkillEffect() {
    qel::CEventBus::fireEvent(event::kSkillEffect);
}
