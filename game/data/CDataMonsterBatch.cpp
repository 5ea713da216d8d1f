/*
 * Builds a batch from defaults and sets five fields; the rest, such as the enter type of 1, stay
 * as they were initialised.
 */
#include "game/data/CDataMonsterBatch.h"

CDataMonsterBatch* CDataMonsterBatch::create(int type, int count, float totalTime, float delayTime,
                                             const Paths* ways) {
    CDataMonsterBatch* batch = create();
    batch->setType(type);
    batch->setCount(count);
    batch->setTotalTime(totalTime);
    batch->setDelayTime(delayTime);
    batch->setWayPointArrayBatch(ways);
    return batch;
}
