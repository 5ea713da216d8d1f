/*
 * Forms the common base of the hubs: it holds the dialogs, the drag sprite and the economy, and
 * ties them to the event bus. While the layer is entered, events open the confirm dialog, and the
 * answer returns to the yes or close handler, which reads from the data what was asked. A finished
 * battle goes straight to the result dialog or first through the revive offer. init must succeed
 * before onEnter, which routes requests to the economy created there.
 */
#include "game/ui/hub/CSceneBase.h"

#include "engine/scene/Director.h"
#include "game/data/CDataUser.h"
#include "game/platform/CAnalytics.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/common/Placing.h"
#include "game/ui/common/Stacking.h"
#include "game/ui/dialogs/CDialogAlert.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/dialogs/CDialogResult.h"
#include "game/ui/hub/BattleRules.h"
#include "game/ui/hub/Requests.h"
#include "libQel/common/CPoint.h"

namespace key = event::key;

namespace {

// The pace at which updateTimer writes the save, from onEnter until onExit.
constexpr float kSaveSeconds = 2.0f;

/// A missing value counts as 1.
LevelResult readResult(const engine::Dictionary* payload) {
    const auto number = [=](const char* name) { return readNumber(payload, name).value_or(1); };
    // A missing flag counts as true, and so does a missing payload. A finish without data
    // therefore reads as a win, which onGameFinish relies on.
    const auto flag = [=](const char* name) {
        return !payload || payload->getBool(name).value_or(true);
    };
    return {.stage = number(key::kFinishStage),
            .level = number(key::kFinishLevel),
            .isWin = flag(key::kFinishIsWin),
            .stars = number(key::kFinishStarCount),
            .isClear = flag(key::kFinishIsClear),
            .gold = number(key::kFinishGoldCount),
            .diamonds = number(key::kFinishDiamontCount),
            .monsterCount = number(key::kFinishMonsterCount),
            .itemCount = number(key::kFinishItemCount),
            .monsterMaxCount = number(key::kFinishMonsterMaxCount),
            .itemMaxCount = number(key::kFinishItemMaxCount)};
}

} // namespace

bool CSceneBase::init() {
    if (!CLayer::init())
        return false;
    m_pDialogAlert = addAt(this, CDialogAlert::create(), {}, depth::kDialog);
    m_pDialogConfirm = addAt(this, CDialogConfirm::create(), {}, depth::kDialog);
    m_pDialogConfirm->listenYes(this, &CSceneBase::onDialogConfirmYes);
    m_pDialogConfirm->listenClose(this, &CSceneBase::onDialogConfirmClose);
    m_pDialogResult = addAt(this, CDialogResult::create(), {}, depth::kResultDialog);
    m_pDragSprite = addSprite(this, "", {}, depth::kDragSprite);
    m_pDragSprite->setVisible(false);
    // Has to come after the confirm dialog is created, because the economy keeps a reference to
    // it.
    m_economy.emplace(*m_pDialogConfirm);
    return true;
}

void CSceneBase::onEnter() {
    CLayer::onEnter();
    // These subscriptions last until onExit clears them, so a layer that is entered again does not
    // handle an event twice.
    m_subscriptions.add(event::kShowDialogConfirm, this, &CSceneBase::onShowDialogConfirm);
    m_subscriptions.add(event::kGameFinish, this, &CSceneBase::onGameFinish);
    m_subscriptions.add(event::kMagicButtonDragBegin, this, &CSceneBase::onMagicButtonDragBegin);
    m_subscriptions.add(event::kMagicButtonDragMove, this, &CSceneBase::onMagicButtonDragMove);
    m_subscriptions.add(event::kMagicButtonDragEnd, this, &CSceneBase::onMagicButtonDragEnd);
    routeRequests(m_subscriptions, *m_economy);
    schedule(&CSceneBase::updateTimer, kSaveSeconds);
}

void CSceneBase::onExit() {
    m_subscriptions.clear();
    unschedule(&CSceneBase::updateTimer);
    CLayer::onExit();
}

// Lets a node find its hub without holding a pointer to it. The search begins at the parent and
// stops at the nearest hub; if there is none above, nothing is granted and the records in Global
// stay.
void CSceneBase::grantOfferFor(const Node& sender) {
    for (Node* node = sender.getParent(); node; node = node->getParent()) {
        if (auto* hub = dynamic_cast<CSceneBase*>(node)) {
            hub->m_economy->grantOffer();
            return;
        }
    }
}

// The member pointer picks which flag of Global to raise. The flag and the dragon must both be set
// before the grant, since grantOffer learns of the request only from them.
void CSceneBase::grantHighestLevelFor(const Node& sender, bool Global::*pending, DragonId dragon) {
    Global& global = *Global::sharedCenter();
    global.*pending = true;
    global.m_iMaxDragonType = toDragonType(dragon);
    grantOfferFor(sender);
}

// Says no for as long as the result dialog is up.
bool CSceneBase::doClickKeyBack() const {
    return !m_pDialogResult->getIsShow();
}

void CSceneBase::updateTimer(float) {
    CDataUser::writeJsonFileInBackground();
}

void CSceneBase::onShowDialogConfirm(qel::CEventData* payload) {
    // An event that names no type is dropped. Otherwise the whole payload goes to the dialog, so
    // that its keys can fill the layout.
    if (const auto type = readNumber<ConfirmDialogType>(payload, key::kConfirmType))
        m_pDialogConfirm->show(*type, payload);
}

void CSceneBase::onDialogConfirmYes(engine::Dictionary* data) {
    const auto type = readNumber<ConfirmDialogType>(data, key::kConfirmType);
    if (!type)
        return;
    switch (*type) {
    case ConfirmDialogType::QuitGame:
        CAnalytics::end();
        engine::Director::get().end();
        break;
    case ConfirmDialogType::LeaveBattle:
        leaveBattle();
        break;
    case ConfirmDialogType::RestartLevel:
        replaceBattle(CDataUser::getCurrentStage(), CDataUser::getCurrentLevel());
        break;
    case ConfirmDialogType::NoGold:
        pushShop(BuyType::Gold);
        break;
    default:
        // Every other type, Revive among them, is passed on together with the economy. The data
        // cannot be null here, because a type was read from it.
        routeAcceptance(*type, *data, *m_economy);
    }
}

void CSceneBase::onDialogConfirmClose(engine::Dictionary* data) {
    // Closing the revive offer turns it down. Its data still holds the battle result, to which
    // onGameFinish only added the keys of the offer, so the result can be shown now. Closing any
    // other question needs no action.
    if (readNumber<ConfirmDialogType>(data, key::kConfirmType) == ConfirmDialogType::Revive)
        gameFinish(data);
}

void CSceneBase::onGameFinish(qel::CEventData* payload) {
    const std::optional<int> price = getRevivePrice();
    // A missing payload reads as a win and leaves through this branch, so the lines below can
    // write to it. After three revives the count is 4 and there is no price, so the next defeat
    // goes straight to the result.
    if (readResult(payload).isWin || !price) {
        gameFinish(payload);
        return;
    }
    // The offer carries the result along, for when it is turned down.
    payload->setInt(key::kConfirmType, static_cast<int>(ConfirmDialogType::Revive));
    payload->setInt(key::kConfirmReviveDiamontCount, *price);
    m_pDialogConfirm->show(ConfirmDialogType::Revive, payload);
}

void CSceneBase::gameFinish(const engine::Dictionary* payload) {
    // Goes back to 1 and not to 0, because the count is multiplied into the price: 0 would offer
    // the next revive for nothing, while 1 asks for 10 diamonds.
    Global::sharedCenter()->m_iReviveCount = 1;
    CDataUser::setCurDragonNirvanaCount(0);
    m_pDialogResult->show(readResult(payload));
}

void CSceneBase::onMagicButtonDragBegin(qel::CEventData* payload) {
    const std::optional<int> magic = readNumber(payload, key::kMagicType);
    const auto* place = readObject<qel::CPoint>(payload, key::kTargetPoint);
    // Both values are needed. Without them the sprite stays hidden, and the moves that follow
    // shift it unseen.
    if (!magic || !place)
        return;
    m_pDragSprite->setFrameByName("magic_2_" + std::to_string(*magic) + ".png");
    m_pDragSprite->setPosition(place->point);
    m_pDragSprite->setVisible(true);
}

void CSceneBase::onMagicButtonDragMove(qel::CEventData* payload) {
    if (const auto* place = readObject<qel::CPoint>(payload, key::kTargetPoint))
        m_pDragSprite->setPosition(place->point);
}

void CSceneBase::onMagicButtonDragEnd() {
    // Only hides the sprite, which is kept for the next drag; its old frame and place are replaced
    // when that begins.
    m_pDragSprite->setVisible(false);
}
