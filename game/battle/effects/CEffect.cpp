/*
 * Builds one action from the effect's row, ending in recycling, and replays it at each reset. The
 * type is fixed at init and the pool reuses a member only for that type, so the anchor or scale
 * that reset sets need not be undone.
 */
#include "game/battle/effects/CEffect.h"

#include "engine/actions/Actions.h"
#include "game/platform/CSoundFactory.h"
#include "libQel/common/Screen.h"

namespace act = engine::act;

namespace {

constexpr float kBloodDelaySeconds = 0.3f;
constexpr float kBloodFadeSeconds = 2.0f;
/// The foot of the mushroom cloud.
constexpr engine::Vec2 kNuclearAnchor{0.5f, 0.165f};
/// The lightning is stretched from this size over the whole screen.
constexpr engine::Size kElecSize{480.0f, 320.0f};

} // namespace

bool CEffect::init(const CDataEffect& row) {
    m_type = row.type;
    engine::Action* action = act::sequence({act::show(), row.animate()});
    // Blood starts 0.3 seconds late and fades for 2 seconds after its frames, before it is
    // recycled.
    if (m_type == effect::kBlood.type) {
        action =
            act::sequence({act::wait(kBloodDelaySeconds), action, act::fadeOut(kBloodFadeSeconds)});
    }
    return initHidden("effect_blank.png", act::sequence({action, recycling()}));
}

void CEffect::reset(engine::Vec2 point) {
    activate();
    setPosition(point);
    // Blood ends faded out, and would stay unseen when reused without this.
    setOpacity(255);
    play();

    if (m_type == effect::kGold.type)
        CSoundFactory::playEffect(sound::kDropGold);
    else if (m_type == effect::kNuclear.type)
        setAnchor(kNuclearAnchor);
    else if (m_type == effect::kElec.type)
        setScale({ScreenSize.width / kElecSize.width, ScreenSize.height / kElecSize.height});
}
