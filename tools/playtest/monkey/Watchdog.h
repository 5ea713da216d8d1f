#pragma once

#include "tests/support/LogCapture.h"

class CLayerGameMain;

namespace playtest {

/// The battle of the running scene, or null.
const CLayerGameMain* findBattle();
/// Whether a dialog that waits for the player shows over it. Alerts, which go by themselves, don't.
bool isDialogOver(const CLayerGameMain& battle);

/// Holds the game to what must be true whatever the player does: no error is logged, no balance is
/// negative, and no battle stands frozen with no dialog showing.
class Watchdog {
public:
    explicit Watchdog(const test::LogCapture& log) : m_log(log) {}

    /// Call it after every frame. Throws `std::runtime_error` with what is wrong.
    void check();

private:
    void checkBattle();

    const test::LogCapture& m_log;
    /// Frames since the battle last moved, less those spent behind a dialog.
    int m_stillFrames = 0;
    /// Those of them, in a row, for which there is no reason to be seen at all.
    int m_unexplainedFrames = 0;
};

} // namespace playtest
