#pragma once

#include "game/data/CDataLevel.h"
#include "game/data/Dragon.h"
#include "tools/playtest/driver/Driver.h"

class CMonsterFactory;

namespace playtest {

/// The benchmark's scene: the real game, in a stage-3 battle that is held at its busiest. Every
/// monster that goes is replaced, and a dragon at its highest level, which cannot die, sweeps the
/// field with five-way fire. The purse changes all the time, so every save tick writes.
class Siege {
public:
    /// Launches the game and waits in its main menu. With `draws`, every frame from then on is
    /// drawn to the last pixel.
    Siege(DragonId dragon, int monsterCount, bool draws);

    /// Builds the battle's scene, and runs the frame in which it enters and loads its waves.
    void start();
    /// Plays on until the monsters have spread over the field.
    void fillField();
    /// One frame with its touches and reinforcements. Two seconds after the field has filled, a
    /// second finger casts the skill.
    void step();

    static int countMonstersInView();
    int countShotsInView() const;
    /// Throws when the run so far was not the scene described above.
    void verify();

private:
    void runFrame() const;
    void reinforce();
    void sweepFire() const;

    Driver m_game;
    std::optional<test::OffscreenGl> m_gl;
    DragonId m_dragon;
    int m_monsterCount;
    CMonsterFactory* m_monsters = nullptr;
    /// The level's own monsters, which the reinforcements copy.
    CDataLevel::Wave m_kinds;
    int m_frame = 0;
};

} // namespace playtest
