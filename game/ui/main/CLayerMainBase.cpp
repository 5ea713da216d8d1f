/*
 * Builds the main menu layer and leads from it to the hero page. Arrows and swipes go to the
 * carousel, which writes the chosen dragon to Global; the start button reads it there and shows
 * the purchase dialog or opens the hero page. init builds the parts once, while onEnter and onExit
 * replay the entrance and attach and detach the listeners. Global's m_bHeroPage is set on the way
 * to the hero page and blocks swipes while it is set.
 */
#include "game/ui/main/CLayerMainBase.h"

#include "engine/input/Input.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/platform/CSdk.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Stacking.h"
#include "game/ui/dialogs/CDialogDragonBuy.h"
#include "game/ui/hub/DragonRules.h"

namespace act = engine::act;
using Side = CDragonCarousel::Side;

namespace {

/// By edition.
constexpr std::array kTitles{"main_3.png", "main_10.png", "main_11.png", "main_14.png"};

constexpr engine::Vec2 kTitlePlace{480.0f, 525.0f};
constexpr engine::Vec2 kLeftArrowPlace{180.0f, 310.0f};
constexpr engine::Vec2 kRightArrowPlace{780.0f, 310.0f};
constexpr engine::Vec2 kStartButtonPlace{480.0f, 95.0f};
constexpr engine::Vec2 kStartButtonParked{480.0f, -90.0f};
constexpr engine::Vec2 kHintPlace{480.0f, 41.0f};
constexpr float kHintScale = 0.89f;

constexpr int kTitleDepth = 300;
constexpr int kCarouselDepth = 320;
constexpr int kButtonDepth = 600;

constexpr float kSlideSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.8f;

/// After every button, so that a swipe is a touch that none of them took.
constexpr int kSwipePriority = 0;

// A negative edition becomes a huge index in the cast, so one comparison catches it along with
// those past the end.
const char* titleOf(GameEdition edition) {
    const auto index = static_cast<std::size_t>(edition);
    return index < kTitles.size() ? kTitles[index] : "";
}

// At a price of 90 diamonds, 89 are too few and 90 are enough. A gold price never counts as
// lacking here, however little gold there is.
bool lacksDiamondsFor(DragonId dragon) {
    const UnlockPrice price = unlockPriceOf(dragon);
    return !CDataUser::isOwned(dragon) && price.currency == PayType::Diamonds &&
           CDataUser::getDiamontCount() < price.amount;
}

} // namespace

bool CLayerMainBase::init() {
    if (!CLayer::init())
        return false;
    addTitle();
    onHero();
    addStartButton();
    addSprite(this, "share_266.png", scaleToScreen(kHintPlace))->setScale(kHintScale);
    m_pDialogDragonBuy = addAt(this, CDialogDragonBuy::create(), {}, depth::kDialog);
    schedule(&CLayerMainBase::update);
    return true;
}

void CLayerMainBase::addTitle() {
    m_pTitle =
        addSprite(this, titleOf(CSdk::getGameName()), scaleToScreen(kTitlePlace), kTitleDepth);
    m_pTitle->setShowAction(
        act::sequence({act::wait(0.52f), act::easeElasticOut(act::scaleTo(1.0f, 1.0f))}));
}

void CLayerMainBase::onHero() {
    m_pCarousel = addAt(this, CDragonCarousel::create({this, &CLayerMainBase::onTouchDragonButton}),
                        {}, kCarouselDepth);
    addArrow(Side::Left);
    addArrow(Side::Right);
}

void CLayerMainBase::addArrow(Side side) {
    const bool isRight = side == Side::Right;
    qel::CButton* arrow = addButton(
        this, {.normal = "share_236.png", .touched = "share_237.png"},
        scaleToScreen(isRight ? kRightArrowPlace : kLeftArrowPlace),
        {this, isRight ? &CLayerMainBase::onTouchRightButton : &CLayerMainBase::onTouchLeftButton},
        kButtonDepth);
    arrow->setFlippedX(isRight);
    arrow->runAction(
        act::forever(act::sequence({act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds)})));
}

void CLayerMainBase::addStartButton() {
    const engine::Vec2 parked = scaleToScreen(kStartButtonParked);
    m_pStartButton = addButton(this, {"share_001.png", "share_002.png", "share_265.png"}, parked,
                               {this, &CLayerMainBase::onTouchStartButton}, kButtonDepth);
    // Starting from the parked place lets the button slide in again on each entry, though the last
    // slide left it on screen.
    m_pStartButton->setShowAction(act::sequence(
        {act::place(parked),
         act::easeExponentialOut(act::moveTo(kSlideSeconds, scaleToScreen(kStartButtonPlace)))}));
}

void CLayerMainBase::onEnter() {
    CLayer::onEnter();
    // The show action grows the title to full size, so it has to start from nothing on each entry.
    m_pTitle->setScale(0.0f);
    m_pTitle->show();
    m_pStartButton->show();
    engine::Input::get().addTouchListener(*this, kSwipePriority, engine::TouchRole::Share);
    m_subscriptions.add(event::kHeroReloadLock, this, &CLayerMainBase::refresh);
    refresh();
}

void CLayerMainBase::onExit() {
    m_subscriptions.clear();
    engine::Input::get().removeTouchListener(*this);
    CLayer::onExit();
}

void CLayerMainBase::update(float) {
    // Repeated so that the padlock goes once a dragon is owned, wherever it was bought.
    m_pCarousel->refresh();
}

// Closes the purchase dialog, both on entry and when the lock event arrives.
void CLayerMainBase::refresh() {
    m_pDialogDragonBuy->doClose();
}

void CLayerMainBase::onTouchDragonButton() {
    onTouchStartButton();
}

void CLayerMainBase::onTouchLeftButton() {
    m_pCarousel->turn(Side::Left);
}

void CLayerMainBase::onTouchRightButton() {
    m_pCarousel->turn(Side::Right);
}

void CLayerMainBase::onTouchStartButton() {
    // Until the turn settles, the selected type still names the dragon that was in front before,
    // so a press now would act on that one.
    if (m_pCarousel->isTurning())
        return;
    Global& global = *Global::sharedCenter();
    if (lacksDiamondsFor(toDragonId(global.m_iSelectedDragonType))) {
        m_pDialogDragonBuy->show();
        return;
    }
    // Set before the events go out, so that their listeners already find it.
    global.m_bHeroPage = true;
    fireEvents({event::kGameReloadNewUi, event::kGameGotoNewUi});
}

bool CLayerMainBase::touchBegan(const engine::Touch& touch) {
    if (m_pCarousel->isTurning() || Global::sharedCenter()->m_bHeroPage)
        return false;
    // Both are set, so a touch that does not move gives a difference of zero, which swipe ignores.
    m_fSwipeStartX = m_fSwipeX = touch.location.x;
    return true;
}

void CLayerMainBase::touchMoved(const engine::Touch& touch) {
    m_fSwipeX = touch.location.x;
}

void CLayerMainBase::touchEnded(const engine::Touch&) {
    // From 500 to 420 gives -80, which turns to the Right side. No least distance applies here,
    // unlike a swipe that begins on the front dragon.
    m_pCarousel->swipe(m_fSwipeX - m_fSwipeStartX);
}
