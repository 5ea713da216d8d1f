/*
 * Holds the one game that the tour is running and saves its screenshots. Launching closes the game
 * before it, and both closing and saving throw if that game has logged an error, so no error slips
 * by between legs. A launch must come before the first picture.
 */
#include "tools/playtest/tour/Album.h"

#include "game/ui/dialogs/CDialogConfirm.h"

namespace playtest {
namespace {

/// Long enough for a dialog to drop in or a page to fade in.
constexpr float kSettleSeconds = 0.7f;

} // namespace

Album::Album(std::filesystem::path folder, engine::Size frame)
    : m_folder(std::move(folder)), m_frame(frame) {
    std::filesystem::create_directories(m_folder);
}

void Album::launch(Setup setup) {
    // Ends the old game before the new `Driver` is built. Assigning to `m_game` alone would build
    // the new one while the old one still lived, and would skip the check of its log.
    close();
    // Overrides what the caller set, so that all pictures have the same size and the game really
    // draws.
    setup.frame = m_frame;
    setup.draws = true;
    m_game = std::make_unique<Driver>(setup);
}

void Album::open(const Setup& setup) {
    launch(setup);
    m_game->skipIntro();
}

void Album::close() {
    if (m_game)
        rejectErrors();
    m_game.reset();
}

void Album::take(const std::string& name, const std::string& landmark) {
    save(name, findPicture(landmark) != nullptr);
}

void Album::take(const std::string& name, ConfirmDialogType question) {
    const auto* dialog = find<CDialogConfirm>();
    save(name, dialog && dialog->isShowing(question));
}

void Album::settle() {
    test::stepSeconds(kSettleSeconds);
}

void Album::tapAndSettle(const std::string& button) {
    tapPicture(button);
    settle();
}

void Album::save(const std::string& name, bool hasArrived) {
    const std::string path = m_folder / (name + ".png");
    // The picture is written and counted before anything is checked, so a failed one stays in the
    // folder to be looked at.
    m_game->screenshot(path);
    ++m_pictureCount;

    // Errors are reported ahead of a missing landmark, since an error may well be why the landmark
    // is missing.
    rejectErrors();
    if (!hasArrived)
        throw std::runtime_error(path + " does not show what it should");
}

void Album::rejectErrors() {
    if (const auto errors = m_game->log().errors(); !errors.empty())
        throw std::runtime_error("the game logged an error: " + errors.front());
}

} // namespace playtest
