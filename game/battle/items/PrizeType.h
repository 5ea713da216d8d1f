#pragma once

/// The pickups that a monster may drop.
enum class PrizeType {
    /// Fans the dragon's shots out for a while.
    Power,
    /// A charge of the dragon's skill.
    Nirvana,
    /// The box that opens an offer.
    Prize,
    // An advance point of the red, the blue and the green dragon.
    FireCream,
    IceCream,
    FogCream,
};
