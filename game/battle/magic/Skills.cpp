/*
 * Keeps the constant data of the dragon's skills and finds a skill by its magic type. The rows
 * last as long as the program, so delayed calls may refer to them.
 */
#include "game/battle/magic/Skills.h"

#include <algorithm>

namespace {

constexpr Skill kSkills[] = {
    {MagicType::RedSkill, SkillCode::Red, true, effect::kRedSkill, {20.0f, 220.0f}},
    {MagicType::BlueSkill, SkillCode::Blue, true, effect::kBlueSkill, {0.0f, 220.0f}},
    {MagicType::GreenSkill, SkillCode::Green, false, effect::kGreenSkill, {-10.0f, 200.0f}},
    {MagicType::BlackSkill, SkillCode::Black, true, effect::kBlackSkill, {0.0f, 200.0f}},
};

} // namespace

const Skill* findSkill(MagicType type) {
    const Skill* skill = std::ranges::find(kSkills, type, &Skill::type);
    return skill == std::end(kSkills) ? nullptr : skill;
}
