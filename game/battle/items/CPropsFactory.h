#pragma once

#include "engine/scene/Node.h"
#include "game/data/CDataLevel.h"

/// One list of a level's scenery, drawn in one batch.
class CPropsFactory : public engine::Node {
public:
    static CPropsFactory* create() { return engine::create<CPropsFactory>(); }
    bool init();

    void load(const CDataLevel::Props& records);
    /// A prop whose picture is missing is left out.
    void generate(const CDataProps& record);

private:
    engine::Node* m_pBatch = nullptr;
};
