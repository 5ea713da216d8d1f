#pragma once

#include "game/data/Events.h"
#include "game/ui/dialogs/CGameDialog.h"

/// The tutorial's speech bubble and pointing glove. While it shows it takes every touch, and one
/// on or just under the bubble moves it on.
class CDialogGuide : public CGameDialog {
public:
    static CDialogGuide* create() { return engine::create<CDialogGuide>(); }
    bool init();

    /// The hints about a pickup or a monster stand over `target`; the others have their places.
    /// A type that has no hint is ignored: nothing could dismiss it.
    void show(GuideDialogType type, engine::Vec2 target = {});
    GuideDialogType getType() const { return m_eType; }
    /// Turns to another hint, without showing or hiding.
    void setType(GuideDialogType type, engine::Vec2 target = {});
    void doClose() { hide(); }

private:
    using CGameDialog::show;

    void placeOnScreen(engine::Vec2 position);
    void onTouchScreen(const engine::Touch& touch);

    GuideDialogType m_eType = GuideDialogType::Fire;
    qel::CSprite* m_pText = nullptr;
    qel::CSprite* m_pArrow = nullptr;
};
