/*
 * Turns a level's scenery records into props, one after the other in the order of the list, and
 * adds them all to the same batch.
 */
#include "game/battle/items/CPropsFactory.h"

#include "engine/scene/SpriteBatch.h"
#include "game/battle/Pooling.h"
#include "game/battle/items/CProps.h"

bool CPropsFactory::init() {
    m_pBatch = engine::SpriteBatch::create("image/prop.png");
    return addAll(*this, {m_pBatch});
}

void CPropsFactory::load(const CDataLevel::Props& records) {
    for (const CDataProps* record : records)
        generate(*record);
}

void CPropsFactory::generate(const CDataProps& record) {
    m_pBatch->addChild(CProps::create(record));
}
