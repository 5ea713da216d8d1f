#pragma once

#include "game/ui/dialogs/CGameDialog.h"

class CEffectFactory;

enum class AlertDialogType : int {
    /// Shows nothing and only swallows touches, until it is hidden.
    Transparent = 0,
    /// Names the special magic that has just been fired.
    Banner = 1,
    /// Three, two, one, go.
    Countdown = 2,
};

/// A message over the battle that needs no answer: it holds the battle and then goes by itself.
class CDialogAlert : public CGameDialog {
public:
    static CDialogAlert* create() { return engine::create<CDialogAlert>(); }
    bool init();

    /// Takes the place of what it was showing.
    void show(AlertDialogType type);
    AlertDialogType getType() const { return m_eType; }
    /// Changes only what it displays, not how long it stays.
    void setType(AlertDialogType type);

    static void playGameReadyCount();
    static void playGameReadyGo();

private:
    using CGameDialog::show;

    bool pausesBattle() const override;
    void refresh();
    void playBanner();
    void playCountdown();

    AlertDialogType m_eType = AlertDialogType::Transparent;
    CEffectFactory* m_pEffectFactory = nullptr;
    qel::CSprite* m_pIcon = nullptr;
};
