/*
 * Turns the nodes in view into glances and releases each one only when it is old enough. A new
 * glance waits in a queue without velocities; on its release they are measured against the glance
 * noticed before it, which it then replaces. Glances must therefore be released in the order they
 * were taken.
 */
#include "tools/playtest/campaign/Eyes.h"

#include "game/battle/items/CItem.h"
#include "game/battle/items/CPrize.h"
#include "game/battle/layers/CNirvanaButton.h"
#include "game/battle/monsters/CMonster.h"
#include "game/data/CDataUser.h"
#include "game/ui/battle/CWaveBar.h"
#include "game/ui/widgets/CAssetBar.h"
#include "game/ui/widgets/CShareButton.h"
#include "libQel/widget/CDialog.h"
#include "tools/playtest/driver/Player.h"

namespace playtest {
namespace {

constexpr int kFramesPerGlance = 5;
/// In points a second. Anything faster is a new monster in the body of one that has just died.
constexpr float kFastestMonster = 400.0f;

Pickup::Kind kindOf(const CPrize& prize) {
    if (prize.getType() == PrizeType::Power)
        return Pickup::Kind::Power;
    // Whatever is neither power nor prize counts as a keepsake.
    return prize.getType() == PrizeType::Prize ? Pickup::Kind::Offer : Pickup::Kind::Keepsake;
}

bool isControl(const engine::Node& node) {
    return dynamic_cast<const CAssetBar*>(&node) || dynamic_cast<const CWaveBar*>(&node) ||
           dynamic_cast<const CShareButton*>(&node) || dynamic_cast<const CNirvanaButton*>(&node);
}

/// The first of its parts to hear a touch.
int touchPriorityOf(engine::Node& control) {
    // Starting from the largest int lets any touchable part lower it, and leaves the right answer
    // when there is none.
    int touchPriority = kTakesNoTouch;
    for (const qel::CSprite* part : findAll<qel::CSprite>(&control)) {
        if (part->isTouchEnabled())
            touchPriority = std::min(touchPriority, part->getTouchPriority());
    }
    return touchPriority;
}

bool isSkillButton(const engine::Node& node) {
    const auto* button = dynamic_cast<const CNirvanaButton*>(&node);
    // The bomb's button is still listed as a control, but never offered as the skill's.
    return button && button->getMagicType() != MagicType::Nuclear;
}

Glance takeGlance(int frame) {
    Glance glance;
    glance.frame = frame;
    glance.skillCharges = CDataUser::getCurDragonNirvanaCount();
    for (engine::Node* node : nodesInView()) {
        // Monsters, items and prizes must match their class exactly, which also makes the static
        // casts below valid; dialogs and controls may be of derived classes.
        const std::type_info& type = typeid(*node);
        if (type == typeid(CMonster)) {
            const float life = static_cast<const CMonster*>(node)->getHp();
            // The node's address serves only as an identity, since the node may be gone by the
            // time the glance is noticed.
            glance.monsters.push_back({node, placeOf(*node), {}, life});
        } else if (type == typeid(CItem)) {
            const float life = static_cast<const CItem*>(node)->getHp();
            glance.items.push_back({node, placeOf(*node), {}, life});
        } else if (type == typeid(CPrize)) {
            const auto* prize = static_cast<const CPrize*>(node);
            glance.pickups.push_back(
                {placeOf(*node), kindOf(*prize), boundsOf(*node), prize->getTouchPriority()});
        } else if (dynamic_cast<const qel::CDialog*>(node)) {
            glance.isInterrupted = true;
        } else if (isControl(*node)) {
            glance.controls.push_back({boundsOf(*node), touchPriorityOf(*node)});
            if (isSkillButton(*node))
                glance.skillButton = ownBoundsOf(*node);
        }
    }
    return glance;
}

/// Judges each monster's velocity from how far it has come, steadied by the earlier judgement.
void followMonsters(Glance& glance, const Glance& before) {
    const float seconds = static_cast<float>(glance.frame - before.frame) * test::kFrameSeconds;
    for (Target& monster : glance.monsters) {
        const auto known = std::ranges::find(before.monsters, monster.identity, &Target::identity);
        // A monster seen for the first time keeps a velocity of zero.
        if (known == before.monsters.end())
            continue;
        const engine::Vec2 velocity = (monster.place - known->place) / seconds;
        // Averages the old judgement with the new: a monster moving steadily at 40 is judged at
        // 20, then 30, then 35. One that seems too fast is treated as a newcomer and stays at
        // zero.
        if (velocity.length() < kFastestMonster)
            monster.velocity = lerp(known->velocity, velocity, 0.5f);
    }
}

} // namespace

const Glance& Eyes::look(int frame) {
    if (frame % kFramesPerGlance == 0)
        m_onTheirWay.push_back(takeGlance(frame));
    // With a delay of 12, the glance of frame 5 comes out at frame 17. With none, it comes out in
    // the frame that took it.
    while (!m_onTheirWay.empty() && m_onTheirWay.front().frame + m_delayFrames <= frame) {
        followMonsters(m_onTheirWay.front(), m_noticed);
        m_noticed = std::move(m_onTheirWay.front());
        m_onTheirWay.pop_front();
    }
    // The next call may overwrite this glance, so pointers into it should not be kept across
    // frames.
    return m_noticed;
}

} // namespace playtest
