// The content functions of stage 2, the sea floor.

#include "game/levels/LevelBuilder.h"

// clang-format off
void CDataLevel::load_2_1() { buildLevel(*this, "2_1.json"); }
// The string is the only link between a function and its file, and the compiler does not check it.
// A renamed file needs the same change here, or levelFileText finds nothing and gives an empty
// text.
void CDataLevel::load_2_2() { buildLevel(*this, "2_2.json"); }
void CDataLevel::load_2_3() { buildLevel(*this, "2_3.json"); }
void CDataLevel::load_2_4() { buildLevel(*this, "2_4.json"); }
void CDataLevel::load_2_5() { buildLevel(*this, "2_5.json"); }
void CDataLevel::load_2_6() { buildLevel(*this, "2_6.json"); }
void CDataLevel::load_2_7() { buildLevel(*this, "2_7.json"); }
void CDataLevel::load_2_8() { buildLevel(*this, "2_8.json"); }
void CDataLevel::load_2_9() { buildLevel(*this, "2_9.json"); }
void CDataLevel::load_2_10() { buildLevel(*this, "2_10.json"); }
void CDataLevel::load_2_11() { buildLevel(*this, "2_11.json"); }
void CDataLevel::load_2_12() { buildLevel(*this, "2_12.json"); }
// clang-format on
