#pragma once

#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/common/Navigation.h"
#include "game/ui/common/Payloads.h"
#include "game/ui/dialogs/CDialogAlert.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "game/ui/shop/CSceneShop.h"
#include "tests/ui/Menus.h"

namespace test {

using namespace menus;

inline void choose(const char* frame) {
    tapThrough({frame});
}

inline void request(const char* type, std::initializer_list<PayloadEntry> payload = {}) {
    qel::CEventBus::fireEvent(type, makePayload(payload));
    settle();
}

/// The layout of the confirm dialog in view.
inline std::optional<ConfirmDialogType> question() {
    const auto* dialog = playtest::find<CDialogConfirm>();
    return dialog ? std::optional(dialog->getType()) : std::nullopt;
}

inline bool isInShop() {
    return playtest::find<CSceneShop>() != nullptr;
}

struct Holdings {
    int gold = 0;
    int diamonds = 0;
    int bombs = 0;

    static Holdings now() {
        return {CDataUser::getGoldCount(), CDataUser::getDiamontCount(),
                CDataUser::getNuclearCount()};
    }

    void give() const {
        CDataUser::setGoldCount(gold);
        CDataUser::setDiamontCount(diamonds);
        CDataUser::setNuclearCount(bombs);
    }

    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& each) {
        return out << each.gold << " gold, " << each.diamonds << " diamonds, " << each.bombs
                   << " bombs";
    }
};

inline constexpr const char* kDiamondPrice = "share_140.png";

/// A player with empty pockets at the main menu, who has seen every hint. Any logged error fails
/// the test.
class AtTheHub : public testing::Test {
protected:
    AtTheHub() { game.skipIntro(); }
    ~AtTheHub() override { EXPECT_THAT(game.log().errors(), testing::IsEmpty()); }

    /// Returns when the countdown is over.
    static CSceneGame* startBattle(int stage = 1, int level = 2) {
        pushBattle(stage, level);
        auto* scene = playtest::waitFor<CSceneGame>();
        playtest::waitUntil(
            "the countdown", [] { return !playtest::find<CDialogAlert>(); }, 4.0f);
        return scene;
    }

    playtest::Driver game{{.prepareSave = [] {
        Holdings{}.give();
        CDataUser::setPlayerGuideLevelone(true);
        CDataUser::setPlayerGuideLeveltwo(true);
        CDataUser::setPlayerGuideLevelthree(true);
        CDataUser::setPlayerGuideLeveloneB(true);
    }}};
};

/// The same player, just after the countdown of level 1-2.
class InBattle : public AtTheHub {
protected:
    /// Whatever the table says of the red dragon's first level.
    static void chargeForShots(int gold) {
        CDataApp::getDataMagic(MagicType::RedShot, 1)->setFireCostGold(gold);
        request(event::kReloadMagic);
    }

    CSceneGame* battle = startBattle();
};

} // namespace test
