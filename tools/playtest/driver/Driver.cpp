/*
 * Runs the game inside this process: it writes a save if asked, seeds the dice, sets the clock and
 * launches, and at the end clears the data that would outlive the game. Frames run in a tiny view,
 * and the full size comes back just for a launch or a screenshot.
 */
#include "tools/playtest/driver/Driver.h"

#include "app/CGameDelegate.h"
#include "engine/render/Gpu.h"
#include "engine/storage/KeyValueStore.h"
#include "game/data/CDataApp.h"
#include "game/data/CDataUser.h"
#include "game/data/Global.h"
#include "game/ui/hub/CSceneBase.h"
#include "libQel/common/CDate.h"
#include "libQel/common/CRandom.h"
#include "libQel/common/Screen.h"

#include <stdexcept>

namespace playtest {
namespace {

using engine::Director;

constexpr float kLongestIntroSeconds = 30.0f;
constexpr float kMenuEntranceSeconds = 1.6f;
/// Frames that nobody looks at are drawn this small, which spares a software renderer their pixels.
constexpr engine::Size kUnwatchedFrame{16.0f, 16.0f};

/// Drops what a real process would lose by ending.
void forgetMemory() {
    CDataUser::unload();
    engine::KeyValueStore::shared().unload();
    CDataApp::destory();
    *Global::sharedCenter() = {};
}

// Drops the data from memory once it is written, so that the launch has to read the save from the
// disk as a new process would.
void writeSave(const std::function<void()>& prepare) {
    CDataUser::prepareSave();
    CDataUser::resetData(false);
    prepare();
    CDataUser::writeJsonFile();
    forgetMemory();
}

} // namespace

Driver::Driver(const Setup& setup) : m_frame(setup.frame) {
    m_host.edition = setup.edition;
    if (setup.draws) {
        m_gl = std::make_unique<test::OffscreenGl>(static_cast<int>(setup.frame.width),
                                                   static_cast<int>(setup.frame.height));
    }
    if (setup.prepareSave)
        writeSave(setup.prepareSave);
    // Seeded after the save is written, so dice thrown while preparing it cannot shift the run.
    qel::CRandom::seed(setup.seed);
    // Swipes are timed by this clock.
    qel::CDate::setClock([start = Director::get().getSeconds()] {
        // Virtual milliseconds since this driver was made: 1.5 seconds later it reads 1500.
        return std::llround((Director::get().getSeconds() - start) * 1000.0);
    });
    launch();
}

Driver::~Driver() {
    end();
    qel::CDate::setClock({});
}

void Driver::skipIntro() const {
    // A tap made while the game is still loading counts for the story.
    test::tap(PointCenter);
    waitFor<CSceneBase>(kLongestIntroSeconds);
    test::stepSeconds(kMenuEntranceSeconds);
}

void Driver::relaunch() {
    end();
    launch();
}

void Driver::screenshot(const std::string& path) const {
    engine::View& view = Director::get().getView();
    // Draws the last frame's list again at full size. No frame is run, so a screenshot does not
    // move the game on.
    view.setFrameSize(m_frame);
    engine::Gpu::get().drawToFrame(Director::get().getDrawList(), view);
    // False without `draws`, as there is no `m_gl` then. The small size is restored before the
    // throw.
    const bool isSaved = m_gl && m_gl->read().savePng(path);
    view.setFrameSize(kUnwatchedFrame);
    if (!isSaved)
        throw std::runtime_error("cannot take the screenshot " + path);
}

void Driver::launch() {
    engine::View& view = Director::get().getView();
    view.setFrameSize(m_frame);
    m_game = std::make_unique<CGameDelegate>();
    if (!m_game->onLaunch())
        throw std::runtime_error("the game did not launch");
    view.setFrameSize(kUnwatchedFrame);
    test::stepFrames();
}

void Driver::end() {
    Director::get().endNow();
    m_game->onEnd();
    m_game.reset();
    forgetMemory();
}

} // namespace playtest
