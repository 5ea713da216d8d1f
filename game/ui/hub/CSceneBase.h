#pragma once

#include "engine/scene/Sprite.h"
#include "game/data/Global.h"
#include "game/ui/hub/CEconomy.h"
#include "libQel/base/CLayer.h"
#include "libQel/event/CSubscriptions.h"

class CDialogAlert;
class CDialogConfirm;
class CDialogResult;

/// The layer of every scene after the logo, and that scene's hub. While its scene runs it answers
/// the requests on the event bus, acts on the answers to its confirm dialog, ends a level with a
/// revive offer or the result, and saves the game every two seconds.
///
/// A derived scene calls `init`, `onEnter` and `onExit` from its own.
class CSceneBase : public qel::CLayer {
public:
    bool init();

    void onEnter() override;
    void onExit() override;

    /// Has the hub that `sender` belongs to grant the offer recorded in `Global`.
    static void grantOfferFor(const engine::Node& sender);
    /// Records the offer of a dragon's highest level in the `pending` field, and has it granted.
    static void grantHighestLevelFor(const engine::Node& sender, bool Global::*pending,
                                     DragonId dragon);

    CDialogAlert* getDialogAlert() const { return m_pDialogAlert; }
    CDialogConfirm* getDialogConfirm() const { return m_pDialogConfirm; }

protected:
    /// False while the result shows, when the back key must do nothing.
    bool doClickKeyBack() const;

    /// Cleared on exit, so a derived scene may add its own as it enters.
    qel::CSubscriptions m_subscriptions;

private:
    void onShowDialogConfirm(qel::CEventData* payload);
    void onDialogConfirmYes(engine::Dictionary* data);
    void onDialogConfirmClose(engine::Dictionary* data);
    void onGameFinish(qel::CEventData* payload);
    void gameFinish(const engine::Dictionary* payload);
    void onMagicButtonDragBegin(qel::CEventData* payload);
    void onMagicButtonDragMove(qel::CEventData* payload);
    void onMagicButtonDragEnd();
    void updateTimer(float seconds);

    CDialogAlert* m_pDialogAlert = nullptr;
    CDialogConfirm* m_pDialogConfirm = nullptr;
    CDialogResult* m_pDialogResult = nullptr;
    /// Follows a magic button that is being dragged.
    engine::Sprite* m_pDragSprite = nullptr;
    std::optional<CEconomy> m_economy;
};
