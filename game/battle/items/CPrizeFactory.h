#pragma once

#include "game/battle/Pooling.h"
#include "game/battle/items/CPrize.h"

/// Holds the pickups of a battle. They are few, so each drop makes a new one.
class CPrizeFactory : public engine::Node {
public:
    static CPrizeFactory* create() { return engine::create<CPrizeFactory>(); }
    bool init();

    void generate(PrizeType type, engine::Vec2 point);
    /// Those that wait for a tap.
    std::vector<const CPrize*> getActivePrizes() const;

private:
    engine::Node* m_pBatch = nullptr;
    Members<CPrize> m_prizes;
};
