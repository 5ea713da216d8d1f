#include "libQel/event/CEventBus.h"

#include "engine/core/Immortal.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace qel {
namespace {

/// The registrations of one event type. One that is removed leaves a hole until no fire is under
/// way, so that a fire can go by index and needs no copy of the list.
struct Channel {
    std::vector<std::optional<CEvent>> events;
    int firesUnderWay = 0;

    void closeHoles() {
        if (firesUnderWay == 0)
            std::erase(events, std::nullopt);
    }
};

using Channels = std::map<std::string, Channel, std::less<>>;

Channel* findChannel(std::string_view type) {
    Channels& channels = engine::immortal<Channels>();
    const auto found = channels.find(type);
    return found == channels.end() ? nullptr : &found->second;
}

std::optional<CEvent>* findSlot(const CEvent& event) {
    Channel* channel = findChannel(event.type);
    if (!channel)
        return nullptr;
    const auto found = std::find(channel->events.begin(), channel->events.end(), event);
    return found == channel->events.end() ? nullptr : &*found;
}

} // namespace

bool CEventBus::registerEvent(const CEvent& event) {
    if (existEvent(event))
        return false;
    engine::immortal<Channels>()[event.type].events.emplace_back(event);
    return true;
}

bool CEventBus::unregisterEvent(const CEvent& event) {
    std::optional<CEvent>* slot = findSlot(event);
    if (!slot)
        return false;
    slot->reset();
    findChannel(event.type)->closeHoles();
    return true;
}

bool CEventBus::existEvent(const CEvent& event) {
    return findSlot(event) != nullptr;
}

void CEventBus::fireEvent(std::string_view type, CEventData* data) {
    Channel* channel = findChannel(type);
    if (!channel)
        return;
    ++channel->firesUnderWay;
    // This loop also calls each registration, with the fire's payload, or with the registration's
    // own when the fire brings none.
    for (size_t index = 0, count = channel->events.size(); index < count; ++index) {
        if (const std::optional<CEvent>& event = channel->events[index])
            event->handler(data ? data : event->data);
    }
    --channel->firesUnderWay;
    channel->closeHoles();
}

} // namespace qel
