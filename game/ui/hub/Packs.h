#pragma once

#include "game/data/Dragon.h"
#include "game/data/ShopCodes.h"

/// The dragon whose advance points a pack holds; none for the big gift and the random pack.
constexpr DragonId dragonOfPack(PackCode pack) {
    const auto index =
        static_cast<std::size_t>(pack) - static_cast<std::size_t>(PackCode::RedAdvancePoints);
    return index < kDragons.size() ? kDragons[index] : DragonId::None;
}
