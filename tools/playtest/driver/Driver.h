#pragma once

#include "tests/support/LogCapture.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StandInHost.h"
#include "tools/playtest/driver/Player.h"

#include <cstdint>
#include <memory>

class CGameDelegate;

namespace playtest {

/// The machine and the player that a run starts with.
struct Setup {
    /// In pixels.
    engine::Size frame{1136.0f, 640.0f};
    /// Screenshots need it; without it a run is faster.
    bool draws = false;
    GameEdition edition = 0;
    std::uint32_t seed = 1;
    /// Turns a new player's save into the one wanted, through `CDataUser`. Without it the game is
    /// launched for the very first time.
    std::function<void()> prepareSave = nullptr;
};

/// Runs the real game on the virtual clock, with a disk and a host of its own, for as long as it
/// lives. One at a time. Play it with the functions of Player.h and tests/support/Stage.h.
class Driver {
public:
    /// Launches the game and runs its first frame.
    explicit Driver(const Setup& setup = {});
    Driver(const Driver&) = delete;
    ~Driver();

    /// Waits, and taps the story away, until the main menu has settled.
    void skipIntro() const;
    /// Ends the game unless it has ended itself, and launches it again from what is on the disk.
    void relaunch();

    /// Saves the last frame as a PNG. Throws when it cannot.
    void screenshot(const std::string& path) const;

    /// For sending it to the background and back.
    CGameDelegate& application() { return *m_game; }
    test::StandInHost& host() { return m_host; }
    /// Everything logged since the first launch; a sound run has no `errors()`.
    test::LogCapture& log() { return m_log; }

private:
    void launch();
    void end();

    engine::Size m_frame;
    test::Sandbox m_disk;
    test::LogCapture m_log;
    test::StandInHost m_host;
    std::unique_ptr<test::OffscreenGl> m_gl;
    std::unique_ptr<CGameDelegate> m_game;
};

} // namespace playtest
