/*
 * Counts the events and places of a random run and condenses its drawing into one number. Each
 * `watchFrame` folds the draw list into the fingerprint, and every tenth one also searches the
 * scene. A place counts when it comes into view, not for as long as it stays.
 */
#include "tools/playtest/monkey/Diary.h"

#include "game/ui/battle/CDialogGuide.h"
#include "game/ui/battle/CSceneGame.h"
#include "game/ui/dialogs/CDialogAlert.h"
#include "game/ui/dialogs/CDialogConfirm.h"
#include "tools/playtest/driver/Player.h"

#include <bit>
#include <cstdio>

namespace playtest {
namespace {

constexpr int kFramesPerLook = 10;

/// Places are known by their classes' names, so that a new one needs no entry here.
constexpr std::string_view kPlacePrefixes[] = {"CScene", "CLayerMain", "CDialog"};

// Adds the dialog's type, so that kinds sharing a class are counted apart, or nothing for another
// class, which lets the caller chain several. Types are padded to two digits, so "  3" sorts
// before " 12" in the map.
template <class Dialog>
std::string layoutOf(const engine::Node& node) {
    const auto* dialog = dynamic_cast<const Dialog*>(&node);
    if (!dialog)
        return {};
    const int type = static_cast<int>(dialog->getType());
    return (type < 10 ? "  " : " ") + std::to_string(type);
}

/// Empty for a node that is no scene, page or dialog.
std::string nameOfPlace(const engine::Node& node) {
    // The compiler writes a class's name behind its length.
    std::string_view name = typeid(node).name();
    // Turns `10CSceneMain` into `CSceneMain`. The name of a class in a namespace begins with an N
    // instead, so it matches no prefix.
    name.remove_prefix(name.find_first_not_of("0123456789"));
    if (std::ranges::none_of(kPlacePrefixes, [=](auto prefix) { return name.starts_with(prefix); }))
        return {};
    if (const auto* battle = dynamic_cast<const CSceneGame*>(&node))
        return std::string(name) + " in stage " + std::to_string(battle->getStage());
    return std::string(name) + layoutOf<CDialogConfirm>(node) + layoutOf<CDialogGuide>(node) +
           layoutOf<CDialogAlert>(node);
}

void printCounts(const char* heading, const std::map<std::string, int>& counts) {
    std::printf("%s\n", heading);
    for (const auto& [name, count] : counts)
        std::printf("%8d  %s\n", count, name.c_str());
}

} // namespace

Diary::Diary() {
    m_subscriptions.add(event::kGameFinish, [this](const qel::CEventData* result) {
        note(result->getBool(event::key::kFinishIsWin) == true ? "win" : "loss");
    });
    m_subscriptions.add(event::kGameResetDragon, [this] { note("revive"); });
}

void Diary::watchFrame() {
    const auto& quads = engine::Director::get().getDrawList().getQuads();
    const std::string_view bytes(reinterpret_cast<const char*>(quads.data()),
                                 quads.size() * sizeof(engine::DrawList::Quad));
    // The rotation makes the order of frames count. With XOR alone, two equal frames would cancel
    // out. `std::hash` may differ between libraries, so compare only runs of the same build.
    m_fingerprint = std::rotl(m_fingerprint, 1) ^ std::hash<std::string_view>{}(bytes);
    // Looks at frames 10, 20, 30 and so on; a place that comes and goes in between is missed.
    if (++m_frames % kFramesPerLook == 0)
        lookAround();
}

void Diary::lookAround() {
    const std::set<std::string> before = std::exchange(m_inView, {});
    for (const engine::Node* node : nodesInView()) {
        const std::string name = nameOfPlace(*node);
        // The insertion comes before the test against `before`, so places that stay are remembered
        // too. It also makes two nodes of one name count once.
        if (!name.empty() && m_inView.insert(name).second && !before.contains(name))
            ++m_visits[name];
    }
}

void Diary::print() const {
    printCounts("visits:", m_visits);
    printCounts("events:", m_events);
    std::printf("fingerprint: %016zx\n", m_fingerprint);
}

} // namespace playtest
