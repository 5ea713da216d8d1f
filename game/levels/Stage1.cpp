// The content functions of stage 1, the forest.

#include "game/levels/LevelBuilder.h"

// clang-format off
void CDataLevel::load_1_1() { buildLevel(*this, "1_1.json"); }
// The record has to be empty when one of these functions runs, because buildLevel is given this
// object itself and adds the content straight to it.
void CDataLevel::load_1_2() { buildLevel(*this, "1_2.json"); }
void CDataLevel::load_1_3() { buildLevel(*this, "1_3.json"); }
void CDataLevel::load_1_4() { buildLevel(*this, "1_4.json"); }
void CDataLevel::load_1_5() { buildLevel(*this, "1_5.json"); }
void CDataLevel::load_1_6() { buildLevel(*this, "1_6.json"); }
void CDataLevel::load_1_7() { buildLevel(*this, "1_7.json"); }
void CDataLevel::load_1_8() { buildLevel(*this, "1_8.json"); }
void CDataLevel::load_1_9() { buildLevel(*this, "1_9.json"); }
// The number in the file name has no padding, so level 10 reads "1_10.json".
void CDataLevel::load_1_10() { buildLevel(*this, "1_10.json"); }
void CDataLevel::load_1_11() { buildLevel(*this, "1_11.json"); }
void CDataLevel::load_1_12() { buildLevel(*this, "1_12.json"); }
// clang-format on
