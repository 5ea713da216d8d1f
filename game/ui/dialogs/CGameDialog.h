#pragma once

#include "libQel/widget/CDialog.h"

/// The base of the game's dialogs. A touch beside one does not close it, and while it shows it
/// pauses the battle, if there is one.
///
/// This is the only place that pauses or resumes the battle. A dialog holds at most one pause and
/// gives back exactly that, so no order of showing and hiding can leave the battle frozen.
class CGameDialog : public qel::CDialog {
public:
    /// Also takes the dialog's own step on showing: it pauses the battle.
    void show() override;
    /// Also takes the dialog's own step on hiding: it gives back the pause that it holds.
    void hide() override;

protected:
    /// Which dialogs a touch reaches first.
    enum class Rank { Ordinary, Top };

    /// Where most dialogs come to rest.
    static constexpr float kMiddleHeight = 320.0f;

    bool init(const std::string& frame, Rank rank, engine::Action* showAction = nullptr,
              bool isModal = true);

    /// A show action that bounces the dialog down the middle of the screen, to the given height.
    static engine::Action* dropIn(float height = kMiddleHeight);

    virtual bool pausesBattle() const { return true; }
    /// Call it when the answer of `pausesBattle` may have changed.
    void updatePause();

private:
    bool m_bHoldsPause = false;
};
