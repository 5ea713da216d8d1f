/*
 * Inspects the game after a frame and throws at the first thing that cannot be right. Logged
 * errors come first, then balances, then the battle, which is judged by two counters that must
 * pass a limit before a standstill counts as a fault. `findBattle` and `isDialogOver` search the
 * scene tree for this check and also tell the monkey which mood fits.
 */
#include "tools/playtest/monkey/Watchdog.h"

#include "engine/scene/Director.h"
#include "game/battle/hero/CHero.h"
#include "game/battle/layers/CLayerGameMain.h"
#include "game/battle/magic/CMagicFactory.h"
#include "game/data/CDataUser.h"
#include "game/ui/dialogs/CDialogAlert.h"

#include <stdexcept>

namespace playtest {
namespace {

/// Longer than the countdown, a banner or the dragon's fall.
constexpr int kLongestStillFrames = 360;
/// A dialog comes into view in the frame after it has paused the battle, and a trip to the
/// background may fall between the two.
constexpr int kLongestUnexplainedFrames = 30;

template <class T>
const T* findVisibleChild(const engine::Node& parent) {
    for (const engine::Node* child : parent.getChildren()) {
        // Looks at direct children only and skips hidden ones before the cast, so the first
        // visible match wins.
        if (const T* match = child->isVisible() ? dynamic_cast<const T*>(child) : nullptr)
            return match;
    }
    return nullptr;
}

void checkBalance(const char* name, int balance) {
    if (balance < 0)
        throw std::runtime_error("the player has " + std::to_string(balance) + ' ' + name);
}

void checkBalances() {
    checkBalance("gold", CDataUser::getGoldCount());
    checkBalance("diamonds", CDataUser::getDiamontCount());
    checkBalance("bombs", CDataUser::getNuclearCount());
    for (const DragonId dragon : kDragons) {
        checkBalance("skill charges", CDataUser::getNirvanaCount(dragon));
        checkBalance("advance points", CDataUser::getAdvanceNumber(dragon));
    }
}

} // namespace

const CLayerGameMain* findBattle() {
    const engine::Scene* scene = engine::Director::get().getRunningScene();
    // Every child is a `Node`, so this takes the first visible child of the scene, and the battle
    // is looked for directly beneath it.
    const auto* layer = scene ? findVisibleChild<engine::Node>(*scene) : nullptr;
    return layer ? findVisibleChild<CLayerGameMain>(*layer) : nullptr;
}

bool isDialogOver(const CLayerGameMain& battle) {
    // Dialogs are looked for among the battle's siblings, so the battle must have a parent, as one
    // from `findBattle` does.
    return std::ranges::any_of(battle.getParent()->getChildren(), [](const engine::Node* node) {
        return node->isVisible() && dynamic_cast<const qel::CDialog*>(node) &&
               !dynamic_cast<const CDialogAlert*>(node);
    });
}

void Watchdog::check() {
    if (!m_log.errors().empty())
        throw std::runtime_error("an error was logged: " + m_log.errors().front());
    checkBalances();
    checkBattle();
}

void Watchdog::checkBattle() {
    const CLayerGameMain* battle = findBattle();
    if (!battle || engine::Director::get().isChangingScene()) {
        m_stillFrames = m_unexplainedFrames = 0;
        return;
    }
    if (isDialogOver(*battle)) {
        // Only this counter starts again. `m_stillFrames` is kept, so 200 still frames before a
        // dialog and 161 after it add up to 361 and throw.
        m_unexplainedFrames = 0;
        return;
    }

    const CHero& dragon = *battle->getMagicFactory()->getHero();
    const bool isPaused = battle->isPaused() || battle->getIsPause() || dragon.isPaused();
    const bool hasAlert = findVisibleChild<CDialogAlert>(*battle->getParent()) != nullptr;
    // An inactive dragon counts as standing still even without a pause. An alert does not stop
    // this count, so it can excuse a pause for 360 frames at most.
    m_stillFrames = isPaused || !dragon.getActive() ? m_stillFrames + 1 : 0;
    // Any frame that is not paused, or that shows an alert, sets this back to zero, so only an
    // unbroken run can pass the limit.
    m_unexplainedFrames = isPaused && !hasAlert ? m_unexplainedFrames + 1 : 0;

    if (m_stillFrames > kLongestStillFrames || m_unexplainedFrames > kLongestUnexplainedFrames) {
        // Without a pause the unexplained count is zero, so the second message can only come from
        // a dragon that has been inactive too long.
        throw std::runtime_error(isPaused ? "the battle is frozen with no dialog showing"
                                          : "the battle has no dragon and no dialog is showing");
    }
}

} // namespace playtest
