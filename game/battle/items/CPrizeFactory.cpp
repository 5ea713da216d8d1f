/*
 * Makes a new pickup for each drop and draws it in a shared batch. Spent pickups stay in the list,
 * and getActivePrizes() gathers those still waiting.
 */
#include "game/battle/items/CPrizeFactory.h"

#include "engine/scene/SpriteBatch.h"

bool CPrizeFactory::init() {
    m_pBatch = engine::SpriteBatch::create("image/prize.png");
    return addAll(*this, {m_pBatch});
}

void CPrizeFactory::generate(PrizeType type, engine::Vec2 point) {
    if (CPrize* prize = CPrize::create(type, point)) {
        m_prizes.emplace_back(prize);
        m_pBatch->addChild(prize);
    }
}

std::vector<const CPrize*> CPrizeFactory::getActivePrizes() const {
    std::vector<const CPrize*> active;
    collectActive(m_prizes, active);
    return active;
}
