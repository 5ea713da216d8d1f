#pragma once

#include "game/battle/layers/LevelResult.h"
#include "game/ui/dialogs/CGameDialog.h"

class CDataLevel;

/// The end of a level: a victory with its rewards or a defeat with two ways to grow stronger, and
/// buttons for the map, the same level and the next. Its buttons leave the scene, so it stays up.
class CDialogResult : public CGameDialog {
public:
    static CDialogResult* create() { return engine::create<CDialogResult>(); }
    bool init();

    /// A win of a level that does not exist shows as a loss.
    void show(const LevelResult& result);

private:
    using CGameDialog::show;

    void showWin();
    void showLoss();
    void addExitButtons(float mapX, float restartX);
    static void onTouchButtonLevel();
    void onTouchButtonRestart() const;
    void onTouchButtonContinute() const;
    static void onTouchButtonUpGrade();
    void onTouchButtonQuickUpGrade();
    void shake();

    LevelResult m_result;
    /// Null for a level that does not exist.
    const CDataLevel* m_pLevel = nullptr;
    /// Holds everything that is built for one result.
    qel::CSprite* m_pContent = nullptr;
};
