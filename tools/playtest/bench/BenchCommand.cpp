#include "tools/playtest/bench/BenchCommand.h"

#include "engine/render/Gpu.h"
#include "tools/playtest/bench/Samples.h"
#include "tools/playtest/bench/Siege.h"

#include <GLES2/gl2.h>
#include <sys/resource.h>

#include <cstdio>

namespace playtest {
namespace {

using engine::Director;

constexpr int kMonsters = 60;
/// For each dragon.
constexpr int kMeasuredFrames = 720;

/// Runs `measureFrame` for each frame of the measured stretch. It has to step the siege once.
void playStretch(Siege& siege, const std::function<void()>& measureFrame) {
    siege.fillField();
    for (int frame = 0; frame < kMeasuredFrames; ++frame)
        measureFrame();
    siege.verify();
}

/// With no context the engine does everything but the GL calls.
void measureLogic(DragonId dragon, int monsterCount, Samples& logic) {
    Siege siege(dragon, monsterCount, false);
    siege.start();
    playStretch(siege, [&] { logic.time([&] { siege.step(); }); });
}

struct Drawing {
    Samples start, frame, floor, drawCalls, quads, monstersInView, shotsInView;
};

/// The very frames of `measureLogic`, drawn. Each is then drawn again from its finished vertices.
Drawing measureDrawing() {
    Drawing drawing;
    const engine::DrawList& list = Director::get().getDrawList();
    for (const DragonId dragon : kDragons) {
        Siege siege(dragon, kMonsters, true);
        drawing.start.time([&] { siege.start(); });
        playStretch(siege, [&] {
            drawing.frame.time([&] { siege.step(); });
            drawing.floor.time([&] {
                engine::Gpu::get().drawToFrame(list, Director::get().getView());
                glFinish();
            });
            drawing.drawCalls.add(static_cast<double>(list.getBatches().size()));
            drawing.quads.add(static_cast<double>(list.getQuads().size()));
            drawing.monstersInView.add(siege.countMonstersInView());
            drawing.shotsInView.add(siege.countShotsInView());
        });
    }
    if (drawing.shotsInView.median() == 0)
        throw std::runtime_error("the dragons did not keep up their fire");
    return drawing;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Figure {
    const char* name;
    double value;
    /// The most it may be. Without one it only helps to read the others.
    std::optional<double> target = {};
};

bool report(std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures)
        std::printf("%s: %.4g\n", figure.name, figure.value);
    std::fflush(stdout);

    bool areAllMet = true;
    for (const auto& [name, value, target] : figures) {
        if (target && value > *target) {
            std::fprintf(stderr, "playtest: %s misses its target of %g\n", name, *target);
            areAllMet = false;
        }
    }
    return areAllMet;
}

} // namespace

bool runBench(const Arguments&) {
    // First, so that the first battle is built as cold as a player's.
    const Drawing drawing = measureDrawing();
    // By turns, so that a machine that slows down slows both.
    Samples logic;
    Samples crowdedLogic;
    for (const DragonId dragon : kDragons) {
        measureLogic(dragon, kMonsters, logic);
        measureLogic(dragon, 4 * kMonsters, crowdedLogic);
    }
    return report({{"logic_ms_p99", logic.p99(), 1.0},
                   {"frame_ms_p99", drawing.frame.p99(), 1000.0 / 60.0},
                   {"draw_calls_max", drawing.drawCalls.max(), 40},
                   {"frame_over_floor", drawing.frame.median() / drawing.floor.median(), 1.15},
                   {"logic_growth_4x", crowdedLogic.median() / logic.median(), 4.5},
                   {"battle_start_ms", drawing.start.max(), 50},
                   {"peak_rss_mb", peakMegabytes(), 400},
                   {"logic_ms_median", logic.median()},
                   {"logic_ms_max", logic.max()},
                   {"frame_ms_median", drawing.frame.median()},
                   {"quads_max", drawing.quads.max()},
                   {"monsters_in_view_median", drawing.monstersInView.median()},
                   {"shots_in_view_median", drawing.shotsInView.median()}});
}

} // namespace playtest
