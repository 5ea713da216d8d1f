/*
 * Puts many kinds of question through one dialog, taking the looks of each from its
 * `ConfirmLayout`. `init` creates the buttons once and tags each with its role; `refresh` then
 * shows those that the layout asks for and fills in details and price from the data. A tap ends in
 * `answer`, which calls the owner's listener and afterwards closes the dialog, unless a new
 * question has come up meanwhile. `m_pData` and `m_iShowCount` carry a question from `show` to its
 * answer.
 */
#include "game/ui/dialogs/CDialogConfirm.h"

#include "game/ui/common/Buttons.h"
#include "game/ui/dialogs/ConfirmLayouts.h"
#include "game/ui/widgets/CUpdateButton.h"

namespace {

constexpr int kDefaultPrice = 10;
constexpr engine::Vec2 kFootPlace{224, 55};

constexpr ButtonLook slab(const char* title) {
    return {"share_001.png", "share_001.png", title};
}

} // namespace

bool CDialogConfirm::init() {
    if (!CGameDialog::init("share_128.png", Rank::Top, dropIn()))
        return false;
    m_pPicture = addSprite(this, "");
    m_pDetails = addAt(this, Node::create());
    addButtons();
    refresh();
    return true;
}

void CDialogConfirm::addButtons() {
    using enum ConfirmLayout::Button;
    const auto add = [this](ConfirmLayout::Button role, auto look, engine::Vec2 position,
                            void (CDialogConfirm::*reply)()) {
        m_buttons.push_back(addButton(this, look, position, {this, reply}));
        m_buttons.back()->setTag(static_cast<int>(role));
    };
    constexpr ButtonLook kCross{"share_129.png", "share_129.png", "share_130.png"};
    m_pButtonPrice = CUpdateButton::create(UpdateButtonType::Diamonds, kDefaultPrice);

    add(Yes, slab("share_131.png"), {124, -35}, &CDialogConfirm::onTouchButtonYes);
    add(No, slab("share_132.png"), {324, -35}, &CDialogConfirm::onTouchButtonNo);
    add(Ok, slab("share_133.png"), {224, -35}, &CDialogConfirm::onTouchButtonClose);
    add(Cross, kCross, {439, 388}, &CDialogConfirm::onTouchButtonClose);
    add(Claim, greenButton(kClaimTitle), kFootPlace, &CDialogConfirm::onTouchButtonYes);
    add(Price, m_pButtonPrice, kFootPlace, &CDialogConfirm::onTouchButtonYes);
}

void CDialogConfirm::show(ConfirmDialogType type, engine::Dictionary* data) {
    // This also turns away a second revive offer, so count and data stay those of the one on
    // screen.
    if (isShowing(ConfirmDialogType::Revive))
        return;
    ++m_iShowCount;
    // Stored before `setType`, because the refresh in there already reads it.
    if (data)
        m_pData = data;
    setType(type);
    show();
}

void CDialogConfirm::setType(ConfirmDialogType type) {
    m_eType = type;
    refresh();
    updatePause();
}

bool CDialogConfirm::pausesBattle() const {
    return ConfirmLayout::of(m_eType).pausesBattle;
}

void CDialogConfirm::refresh() {
    const ConfirmLayout& layout = ConfirmLayout::of(m_eType);
    m_bIsAutoHide = true;
    showPictures(layout);
    // The tag serves as a bit mask: a button shows when its tag shares a bit with the layout's
    // set.
    for (Node* button : m_buttons)
        button->setVisible((layout.buttons & static_cast<unsigned>(button->getTag())) != 0);

    // Without complete data the pictures and buttons above stay, but details and price are left
    // out. The price read below is dereferenced on the strength of this check.
    if (!m_pData || !layout.isCompletedBy(*m_pData))
        return;
    if (layout.addDetails)
        layout.addDetails(m_pDetails, *m_pData);
    if (layout.priceKey) {
        m_pButtonPrice->setValue(*m_pData->getInt(layout.priceKey));
        // Layouts such as Revive leave Price out of their button set, so their price button
        // appears only here, once the price is known.
        m_pButtonPrice->setVisible(true);
    }
}

void CDialogConfirm::showPictures(const ConfirmLayout& layout) {
    m_pPicture->setDisplayFrameName(layout.picture.frame);
    m_pPicture->setPosition(layout.picture.position);
    // A slot's price has no picture of its own, and must not seem to answer the last question.
    m_pPicture->setVisible(layout.type != ConfirmDialogType::UnlockMagic);
    m_pDetails->removeAllChildren();
    addSprite(m_pDetails, layout.secondPicture.frame, layout.secondPicture.position);
}

void CDialogConfirm::answer(const AnswerHandler& listener) {
    // A second finger may come off a button after the first has answered.
    if (!getIsShow())
        return;
    // The listener may call `show` on this very dialog, which raises the count and may replace
    // `m_pData`; both locals still belong to the question being answered.
    const int question = m_iShowCount;
    const engine::Ptr<engine::Dictionary> data = m_pData;
    listener(data);
    // A new question is up: hiding now would close it, and clearing would lose its data.
    if (question != m_iShowCount)
        return;
    if (m_bIsAutoHide)
        hide();
    // Forgotten even when auto-hide is off, so that a later `show` without data does not inherit
    // that of an answered question.
    m_pData = nullptr;
}
