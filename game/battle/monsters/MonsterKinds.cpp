/*
 * Answers questions about a kind of monster from small constant tables. One search by id serves
 * the drop, the special test and the picture, so a new row in that table changes all three answers
 * at once.
 */
#include "game/battle/monsters/MonsterKinds.h"

#include <algorithm>
#include <iterator>

namespace {

struct SpecialKind {
    int id;
    int picture;
    Drop drop;
};

// clang-format off
constexpr SpecialKind kSpecialKinds[] = {
    { 4,  4, {PrizeType::FogCream,   31}},
    { 7,  7, {PrizeType::IceCream,   51}},
    {10, 10, {PrizeType::FireCream,  51}},
    {28,  8, {PrizeType::Power,     100}},
    {29, 11, {PrizeType::Nirvana,   100}},
    {30,  1, {PrizeType::Prize,     100}},
    {31, 22, {PrizeType::Power,     100}},
    {32, 14, {PrizeType::Nirvana,   100}},
    {33,  3, {PrizeType::Prize,     100}},
    {34, 16, {PrizeType::Power,     100}},
    {35, 26, {PrizeType::Nirvana,   100}},
    {36, 21, {PrizeType::Prize,     100}},
};
// clang-format on

constexpr int kSmallKinds[] = {1, 2, 3, 6, 8, 9, 13, 28, 30, 33};
constexpr int kEnragedKind = 18;

// Null for an id without a row; otherwise it points into the constant table, so nobody frees it.
const SpecialKind* findSpecial(int monsterId) {
    const SpecialKind* kind = std::ranges::find(kSpecialKinds, monsterId, &SpecialKind::id);
    return kind == std::end(kSpecialKinds) ? nullptr : kind;
}

} // namespace

std::optional<Drop> dropOf(int monsterId) {
    const SpecialKind* kind = findSpecial(monsterId);
    return kind ? std::optional(kind->drop) : std::nullopt;
}

bool isSpecialMonster(int monsterId) {
    return findSpecial(monsterId) != nullptr;
}

int pictureOf(int monsterId) {
    const SpecialKind* kind = findSpecial(monsterId);
    // Id 28 gives picture 8, while an id without a row, such as 5, is its own picture.
    return kind ? kind->picture : monsterId;
}

bool isSmallMonster(int monsterId) {
    // Matched by id, not by picture, so 28 is listed as well as the 8 whose picture it borrows.
    return std::ranges::count(kSmallKinds, monsterId) > 0;
}

bool isEnragedByShots(int monsterId) {
    return monsterId == kEnragedKind;
}
