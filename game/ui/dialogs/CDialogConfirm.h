#pragma once

#include "engine/core/Dictionary.h"
#include "game/data/Events.h"
#include "game/ui/dialogs/CGameDialog.h"

class CUpdateButton;
struct ConfirmLayout;

/// The game's one dialog for questions and notices, in any of the looks of `ConfirmLayout`. It
/// only asks: its owner hears the answer, with the data that the question was shown with.
///
/// An answer closes it, unless the listener has shown it anew or switched auto-hide off.
class CDialogConfirm : public CGameDialog {
public:
    /// The data may be null.
    using AnswerHandler = qel::Listener<engine::Dictionary*>;

    static CDialogConfirm* create() { return engine::create<CDialogConfirm>(); }
    bool init();

    /// Takes the place of what the dialog was showing. The exception is the offer of a revive,
    /// which nothing replaces: until it is answered the battle has no dragon. Without
    /// `data` it keeps that of an unanswered question.
    void show(ConfirmDialogType type, engine::Dictionary* data = nullptr);
    bool isShowing(ConfirmDialogType type) const { return getIsShow() && m_eType == type; }

    ConfirmDialogType getType() const { return m_eType; }
    /// Changes the layout in place. Like `show`, it switches auto-hide on.
    void setType(ConfirmDialogType type);
    bool getIsAutoHide() const { return m_bIsAutoHide; }
    void setIsAutoHide(bool hides) { m_bIsAutoHide = hides; }

    void listenYes(auto... listener) { m_onYes = {listener...}; }
    void listenNo(auto... listener) { m_onNo = {listener...}; }
    /// The cross, and the OK of a notice.
    void listenClose(auto... listener) { m_onClose = {listener...}; }

    void doYes() { answer(m_onYes); }
    void doNo() { answer(m_onNo); }
    void doClose() { answer(m_onClose); }

private:
    using CGameDialog::show;

    bool pausesBattle() const override;
    void addButtons();
    void onTouchButtonYes() { doYes(); }
    void onTouchButtonNo() { doNo(); }
    void onTouchButtonClose() { doClose(); }
    void refresh();
    void showPictures(const ConfirmLayout& layout);
    void answer(const AnswerHandler& listener);

    ConfirmDialogType m_eType = ConfirmDialogType::QuitGame;
    bool m_bIsAutoHide = true;
    /// Tells one question from the next.
    int m_iShowCount = 0;
    engine::Ptr<engine::Dictionary> m_pData;
    AnswerHandler m_onYes;
    AnswerHandler m_onNo;
    AnswerHandler m_onClose;

    qel::CSprite* m_pPicture = nullptr;
    /// Holds everything else that is built anew for each layout.
    engine::Node* m_pDetails = nullptr;
    /// Each is tagged with its `ConfirmLayout::Button`.
    std::vector<engine::Node*> m_buttons;
    CUpdateButton* m_pButtonPrice = nullptr;
};
