#pragma once

#include "game/data/Events.h"
#include "tools/playtest/driver/Driver.h"

#include <filesystem>

namespace playtest {

/// Runs one game after another for the tour, and keeps its pictures in a folder. A picture is
/// taken only of what is really in view: asking for anything else throws `std::runtime_error`, as
/// does a game that has logged an error.
class Album {
public:
    /// `frame` is the size of the window, in pixels.
    Album(std::filesystem::path folder, engine::Size frame);

    /// Ends the game that is running, and launches one at its logo.
    void launch(Setup setup);
    /// The same, and on to the start page.
    void open(const Setup& setup);
    /// Ends the last game.
    void close();

    /// Saves `name`.png, which must show the sprite frame `landmark`.
    void take(const std::string& name, const std::string& landmark);
    /// Saves `name`.png, which must show that question or notice.
    void take(const std::string& name, ConfirmDialogType question);
    /// Taps the picture `button`, lets the screen settle, and takes what that led to.
    void visit(const std::string& button, const std::string& name, const auto& landmark) {
        tapAndSettle(button);
        take(name, landmark);
    }

    int getPictureCount() const { return m_pictureCount; }

    static void settle();
    static void tapAndSettle(const std::string& button);

private:
    void save(const std::string& name, bool hasArrived);
    void rejectErrors();

    std::filesystem::path m_folder;
    engine::Size m_frame;
    std::unique_ptr<Driver> m_game;
    int m_pictureCount = 0;
};

} // namespace playtest
