/*
 * Checks who is called by the event bus, in what order and with which data, also when handlers
 * change the registrations during a fire. Each Ear writes its letter into a shared diary, and fire
 * returns and clears it, so a string shows the order of the calls.
 */
#include "libQel/event/CEventBus.h"

#include <gtest/gtest.h>

namespace {

using qel::CEventBus;
using qel::CEventData;

class EventBus : public testing::Test {
protected:
    struct Ear {
        // The bus is static and outlives the ear, so a registration left behind would point to a
        // destroyed object.
        ~Ear() { leave(); }
        bool join(CEventData* own = nullptr) {
            // The data is part of what identifies a registration, so it is kept for leave to pass
            // again.
            return CEventBus::registerEvent("PING", this, &Ear::hear, ownData = own);
        }
        bool leave() { return CEventBus::unregisterEvent("PING", this, &Ear::hear, ownData); }
        void ignore() {}
        void hear(CEventData* data) {
            diary += name;
            got = data;
            // The deed is cleared before it runs, so a fire from within it cannot start it again.
            if (const auto deed = std::exchange(once, nullptr))
                deed();
        }

        std::string& diary;
        char name;
        std::function<void()> once{};
        CEventData* got = nullptr;
        CEventData* ownData = nullptr;
    };

    std::string fire(CEventData* data = nullptr) {
        CEventBus::fireEvent("PING", data);
        return std::exchange(diary, {});
    }

    // Declared before the ears, which hold a reference to it.
    std::string diary;
    Ear a{diary, 'a'}, b{diary, 'b'}, c{diary, 'c'};
};

TEST_F(EventBus, ARegistrationIsItsTypeTargetHandlerAndData) {
    EXPECT_TRUE(b.join());
    EXPECT_TRUE(a.join());
    EXPECT_FALSE(a.join());
    EXPECT_FALSE(CEventBus::unregisterEvent("PONG", &a, &Ear::hear));
    EXPECT_FALSE(CEventBus::unregisterEvent("PING", &a, &Ear::ignore));
    EXPECT_FALSE(CEventBus::existEvent("PING", &a, &Ear::hear, CEventData::create()));
    EXPECT_EQ(fire(), "ba");
    EXPECT_TRUE(b.leave());
    EXPECT_EQ(fire(), "a");
}

TEST_F(EventBus, TheFiresPayloadWinsOverTheRegistrations) {
    CEventData *own = CEventData::create(), *given = CEventData::create();
    a.join(own);
    fire();
    EXPECT_EQ(a.got, own);
    fire(given);
    EXPECT_EQ(a.got, given);
}

TEST_F(EventBus, HandlersMayChangeTheRegistrationsAndFireAgain) {
    for (Ear* ear : {&a, &b, &c})
        ear->join();
    b.once = [&] { b.leave(); };
    EXPECT_EQ(fire(), "abc");
    a.once = [&] {
        c.leave();
        b.join();
        c.join();
    };
    // Neither b, newly added, nor c, removed and added again, takes part in the fire already under
    // way.
    EXPECT_EQ(fire(), "a");
    b.once = [&] {
        a.leave();
        CEventBus::fireEvent("PING");
    };
    // The nested fire runs to its end inside b's call: a, b, then b and c from within, then the
    // outer c. Since a has left by then, it is heard just once.
    EXPECT_EQ(fire(), "abbcc");
}

} // namespace
