/*
 * Gives the toolkit's dialog the game's touch rules and a bouncing entry, and turns its showing
 * and hiding into pause and resume events. `show` and `hide` call the base first, because
 * `updatePause` judges by the state that results.
 */
#include "game/ui/dialogs/CGameDialog.h"

#include "game/ui/common/Payloads.h"
#include "game/ui/common/Stacking.h"
#include "libQel/common/Screen.h"

namespace act = engine::act;

bool CGameDialog::init(const std::string& frame, Rank rank, engine::Action* showAction,
                       bool isModal) {
    if (!CDialog::init(frame, {}, showAction, nullptr, isModal))
        return false;
    setIsTouchBackgroundHide(false);
    if (rank == Rank::Top)
        setTouchPriority(priority::kTopDialog, true, true);
    return true;
}

engine::Action* CGameDialog::dropIn(float height) {
    constexpr float kSeconds = 0.4f;
    constexpr float kSwingPeriod = 0.8f;
    engine::Action* fall = act::moveTo(kSeconds, scaleToScreen({480, height}));
    // Placing it at height 640 first makes every showing fall from there, wherever the last one
    // came to rest.
    return act::sequence(
        {act::place(scaleToScreen({480, 640})), act::easeElasticOut(fall, kSwingPeriod)});
}

void CGameDialog::show() {
    CDialog::show();
    updatePause();
}

void CGameDialog::hide() {
    CDialog::hide();
    updatePause();
}

void CGameDialog::updatePause() {
    const bool wantsPause = getIsShow() && pausesBattle();
    // The exchange stores the new wish and returns the old one, so an event goes out only on a
    // change: a repeated `show` sends no second pause, and a `hide` without a held pause sends no
    // resume.
    if (std::exchange(m_bHoldsPause, wantsPause) != wantsPause)
        qel::CEventBus::fireEvent(wantsPause ? event::kGamePause : event::kGameResume);
}
