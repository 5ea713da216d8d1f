#pragma once

#include "game/data/Global.h"
#include "game/ui/dialogs/CGameDialog.h"

/// A board that presents a gift, and has the hub of its scene grant it when it is claimed. Its
/// owner adds it at depth::kDialog and opens it with `show`.
class COfferDialog : public CGameDialog {
public:
    void doClose() { hide(); }

protected:
    static constexpr float kRaisedHeight = 350.0f;

    bool init(const std::string& frame, float height);

    /// A button that claims the gift and closes the dialog.
    void addClaimButton(GiftOffer gift, engine::Vec2 position);
    void addCloseButton(engine::Vec2 position);
    /// Grants what has been recorded in `Global`.
    void grantOffer() const;
};
