/*
 * Holds the table that gives each kind of question its pictures, buttons, pause and required data,
 * along with the functions that draw the variable parts. `CDialogConfirm` fetches a row with
 * `ConfirmLayout::of`, tests the data with `isCompletedBy` and only then calls the row's
 * `addDetails`. Functions that read the row's `subjectKey` lean on that test and dereference at
 * once, while `addGoods` and `addRequirements` have no such key and check for themselves.
 */
#include "game/ui/dialogs/ConfirmLayouts.h"

#include "game/data/CDataShop.h"
#include "game/data/Global.h"
#include "game/ui/common/Fonts.h"
#include "game/ui/common/Placing.h"
#include "game/ui/common/Tables.h"
#include "game/ui/hub/Packs.h"

#include <array>

using engine::Dictionary;
using engine::Node;
namespace key = event::key;

namespace {

constexpr float kMiddle = 224.0f;
constexpr float kHalfDigit = 10.0f;
constexpr const char* kYouNeed = "share_145.png";
constexpr const char* kSuccess = "share_155.png";
constexpr ConfirmLayout::Picture kPayWithDiamonds{"share_137.png", {kMiddle, 110}};

// Counts characters, so 1200 gives 4; a minus sign would count as one more.
float digitsOf(int number) {
    return static_cast<float>(std::to_string(number).size());
}

void addSlotNumber(Node* board, const Dictionary& data) {
    setNumber(addLabel(board, font::kShop, {231, 199}),
              *data.getInt(key::kConfirmMagicUnlockIndex));
}

/// "You need 1200 gold".
void addGoldPrice(Node* board, const Dictionary& data) {
    constexpr engine::Vec2 kPlace{194, 218};
    const int gold = *data.getInt(key::kConfirmNotEnoughGoldCount);
    // Takes a digit as 20 wide. For 1200 that is 40 to either side of the number's middle at 194,
    // so the left picture ends at 154 and the right one begins at 234, whatever the number's
    // length.
    const engine::Vec2 halfWidth{digitsOf(gold) * kHalfDigit, 0};
    setNumber(addLabel(board, font::kShop, kPlace), gold);
    addSprite(board, kYouNeed, kPlace - halfWidth)->setAnchor(kAnchorRight);
    addSprite(board, "share_142.png", kPlace + halfWidth)->setAnchor(kAnchorLeft);
}

/// "A pack of Ice Essence x15", laid out from `left`.
void addEssencePack(Node* board, DragonId dragon, bool hasLargeIcon, float left) {
    // The dragon's number becomes part of the file name: a value of 3 gives the stem "ui_3" and
    // the pictures ui_304.png and ui_306.png.
    const std::string stem = "ui_" + std::to_string(static_cast<int>(dragon));
    addSprite(board, "ui_546.png", {left - 100, 108});
    addSprite(board, stem + "04.png", {left + 40, 105});
    addSprite(board, hasLargeIcon ? "red.png" : stem + "06.png", {left + 130, 106})
        ->setScale(hasLargeIcon ? 0.5f : 1.0f);
    addSprite(board, "ui_544.png", {left + 175, 106});
}

void addPack(Node* board, PackCode pack, float left) {
    // Most packs tell their dragon by their code. The random one takes whichever `Global` holds at
    // this moment, so that must be chosen before the dialog is shown.
    const DragonId dragon = pack == PackCode::RandomAdvancePoints
                                ? Global::sharedCenter()->m_iRandomDragon
                                : dragonOfPack(pack);
    // A pack that is neither the big gift nor tied to a dragon adds no picture.
    if (pack == PackCode::BigGift)
        addSprite(board, "ui_545.png", {left + 20, 108});
    else if (isDragon(dragon))
        addEssencePack(board, dragon, pack == PackCode::RedAdvancePoints, left);
}

void addGoods(Node* board, const Dictionary& data) {
    const auto* entry = data.get<CDataShop>(key::kBuyData);
    // Data without a shop entry leaves only the layout's own picture.
    if (!entry)
        return;
    addSprite(board, "share_157.png", {239, 199});
    const int total = entry->getTotalCount();
    // A longer total pushes the icon further left to make room: one digit puts it at 224 - 18 =
    // 206, four digits at 224 - 72 = 152.
    const float left = kMiddle - digitsOf(total) * 18.0f;
    const BuyType goods = entry->getBuyType();
    if (goods == BuyType::Pack) {
        // For a pack the buy count is read as the code of the pack, not as a quantity.
        addPack(board, PackCode{entry->getBuyCount()}, left);
    } else if (goods == BuyType::Gold || goods == BuyType::Diamonds) {
        addSprite(board, goods == BuyType::Gold ? "share_119.png" : "share_120.png", {left, 128});
        setNumber(addLabel(board, font::kState, {254, 133}), total);
    }
}

void addRequirement(Node* board, int count, const char* icon, float y) {
    // A requirement of zero or less is not drawn at all, so no "0" appears beside an icon.
    if (count <= 0)
        return;
    // The label is anchored at its middle, so moving it left by half its width makes it end at
    // 224: two digits stand at 204 and reach 20 further.
    setNumber(addLabel(board, font::kState, {kMiddle - digitsOf(count) * kHalfDigit, y}), count);
    addSprite(board, icon, {269, y})->setScale(0.45f);
}

void addRequirements(Node* board, const Dictionary& data) {
    const std::optional<int> stars = data.getInt(key::kConfirmUnlockStar);
    const std::optional<int> cups = data.getInt(key::kConfirmUnlockCup);
    // Both numbers must be present; with only one of them, nothing is drawn.
    if (!stars || !cups)
        return;
    addRequirement(board, *stars, "share_117.png", 229);
    addRequirement(board, *cups, "share_127.png", 159);
    addSprite(board, "share_039.png", {kMiddle, 80});
}

using Type = ConfirmDialogType;
using enum ConfirmLayout::Button;

// Rows are found by `type`, so their order is free, but of two rows with the same type only the
// first would be found. A row whose `addDetails` dereferences a value must name that value's key
// as `subjectKey`. Keep the array size equal to the number of rows: a larger one would add blank
// rows.
constexpr std::array<ConfirmLayout, 16> kLayouts{{
    {.type = Type::ResetProgress, .picture = {"share_136.png"}, .buttons = Yes | No},
    {.type = Type::QuitGame, .picture = {"share_144.png"}, .buttons = Yes | No},
    {.type = Type::LeaveBattle, .picture = {"share_134.png"}, .buttons = Yes | No},
    {.type = Type::RestartLevel, .picture = {"share_143.png"}, .buttons = Yes | No},
    {.type = Type::UnlockMagic,
     .buttons = Price | Cross,
     .pausesBattle = true,
     .priceKey = key::kConfirmPayDiamontCount,
     .subjectKey = key::kConfirmMagicUnlockIndex,
     .addDetails = addSlotNumber},
    {.type = Type::UpgradeWithDiamonds,
     .picture = {kPayWithDiamonds.frame, {kMiddle, 164}},
     .buttons = Cross,
     .priceKey = key::kConfirmPayDiamontCount,
     .subjectKey = key::kConfirmNotEnoughGoldCount,
     .addDetails = addGoldPrice},
    {.type = Type::Resetting, .picture = {"share_147.png"}},
    {.type = Type::GoodsAdded,
     .picture = {kSuccess, {kMiddle, 308}},
     .buttons = Ok,
     .addDetails = addGoods},
    {.type = Type::NoGold,
     .picture = {"share_146.png", {kMiddle, 308}},
     .secondPicture = {"share_158.png"},
     .buttons = Yes | No,
     .pausesBattle = true},
    {.type = Type::NoNuclear,
     .picture = {"share_169.png", {kMiddle, 249}},
     .secondPicture = kPayWithDiamonds,
     .buttons = Price | Cross,
     .pausesBattle = true,
     .priceKey = key::kConfirmPayDiamontCount},
    {.type = Type::Revive,
     .picture = {"share_191.png", {kMiddle, 249}},
     .buttons = Cross,
     .pausesBattle = true,
     .priceKey = key::kConfirmReviveDiamontCount},
    {.type = Type::LevelLocked,
     .picture = {kYouNeed, {kMiddle, 299}},
     .buttons = Ok,
     .addDetails = addRequirements},
    {.type = Type::NoNirvana,
     .picture = {"ui_625.png", {kMiddle, 249}},
     .secondPicture = kPayWithDiamonds,
     .buttons = Price | Cross,
     .pausesBattle = true,
     .priceKey = key::kConfirmPayDiamontCount},
    {.type = Type::BigGiftOffer,
     .picture = {"ui_626.png", {kMiddle, 249}},
     .buttons = Claim | Cross},
    {.type = Type::NuclearPackOffer,
     .picture = {"ui_627.png", {kMiddle, 249}},
     .buttons = Claim | Cross},
    {.type = Type::GiftGranted, .picture = {kSuccess}, .buttons = Ok, .pausesBattle = true},
}};

} // namespace

const ConfirmLayout& ConfirmLayout::of(ConfirmDialogType type) {
    // Static, so that the returned reference stays valid. A type without a row gets this layout
    // instead of a null that callers would have to test.
    static constexpr ConfirmLayout kBare{};
    const ConfirmLayout* layout = findRow(kLayouts, type, &ConfirmLayout::type);
    return layout ? *layout : kBare;
}

bool ConfirmLayout::isCompletedBy(const Dictionary& data) const {
    // A key that the layout does not name is not demanded, so a row with neither accepts any data.
    // UpgradeWithDiamonds names both: if either the price or the missing gold is absent, the
    // dialog shows neither.
    return (!priceKey || data.getInt(priceKey)) && (!subjectKey || data.getInt(subjectKey));
}
