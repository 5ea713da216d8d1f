// The content functions of stage 3, the desert.

#include "game/levels/LevelBuilder.h"

// clang-format off
void CDataLevel::load_3_1() { buildLevel(*this, "3_1.json"); }
// Places are worked out for the virtual screen as it is fitted during the call, so the screen has
// to be fitted before a level is loaded. buildLevel returns nothing, so these functions pass no
// result on either.
void CDataLevel::load_3_2() { buildLevel(*this, "3_2.json"); }
void CDataLevel::load_3_3() { buildLevel(*this, "3_3.json"); }
void CDataLevel::load_3_4() { buildLevel(*this, "3_4.json"); }
void CDataLevel::load_3_5() { buildLevel(*this, "3_5.json"); }
void CDataLevel::load_3_6() { buildLevel(*this, "3_6.json"); }
void CDataLevel::load_3_7() { buildLevel(*this, "3_7.json"); }
void CDataLevel::load_3_8() { buildLevel(*this, "3_8.json"); }
void CDataLevel::load_3_9() { buildLevel(*this, "3_9.json"); }
void CDataLevel::load_3_10() { buildLevel(*this, "3_10.json"); }
void CDataLevel::load_3_11() { buildLevel(*this, "3_11.json"); }
void CDataLevel::load_3_12() { buildLevel(*this, "3_12.json"); }
// clang-format on
