// The content functions of stage 4, whose levels have their headers and no content.

#include "game/levels/LevelBuilder.h"

// clang-format off
void CDataLevel::load_4_1() { buildLevel(*this, "4_1.json"); }
void CDataLevel::load_4_2() { buildLevel(*this, "4_2.json"); }
void CDataLevel::load_4_3() { buildLevel(*this, "4_3.json"); }
void CDataLevel::load_4_4() { buildLevel(*this, "4_4.json"); }
void CDataLevel::load_4_5() { buildLevel(*this, "4_5.json"); }
void CDataLevel::load_4_6() { buildLevel(*this, "4_6.json"); }
void CDataLevel::load_4_7() { buildLevel(*this, "4_7.json"); }
void CDataLevel::load_4_8() { buildLevel(*this, "4_8.json"); }
void CDataLevel::load_4_9() { buildLevel(*this, "4_9.json"); }
void CDataLevel::load_4_10() { buildLevel(*this, "4_10.json"); }
void CDataLevel::load_4_11() { buildLevel(*this, "4_11.json"); }
void CDataLevel::load_4_12() { buildLevel(*this, "4_12.json"); }
// clang-format on
