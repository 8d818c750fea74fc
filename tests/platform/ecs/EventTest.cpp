/*
 * Checks that Event and ListenerList stand being changed by the handlers they are calling. What is
 * removed during a call is skipped for the rest of it, and what is added waits for the next one.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ecs/Event.h"
#include "platform/ecs/ListenerList.h"

namespace tindrel::testing {
namespace {

using namespace ecs;

TEST(EventTest, HandlersMayUnsubscribeAndSubscribeDuringARaise) {
    Event<int> event;
    std::vector<std::string> log;
    // Declared before the first handler, which captures it by reference, and filled in before the
    // first Raise.
    SubscriptionId second = 0;
    SubscriptionId first = event.Subscribe([&](int v) {
        log.push_back("first " + std::to_string(v));
        // The handler goes on using its captures after unsubscribing itself, so the event must
        // keep the callable alive until it returns.
        event.Unsubscribe(first);   // itself
        event.Unsubscribe(second);  // a later one: not called in this raise either
        event.Subscribe([&](int w) { log.push_back("new " + std::to_string(w)); });
    });
    second = event.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "new 2"}));
    EXPECT_EQ(event.Count(), 1u);
    // An id that is already gone gives false and not an exception.
    EXPECT_FALSE(event.Unsubscribe(first));
}

struct Listener {
    int calls = 0;
};

TEST(ListenerListTest, AssigningDuringDeliveryStaysInBounds) {
    ListenerList<Listener> list;
    Listener a, b, c;
    list.Add(&a);
    list.Add(&b);
    ListenerList<Listener> replacement;
    replacement.Add(&c);
    std::vector<Listener*> called;
    list.ForEach([&](Listener& l) {
        called.push_back(&l);
        // The delivery began with two entries and the list now has one, so going on to index 1
        // would read past the end. Neither b nor the new c may be called in this delivery.
        list = replacement;  // the old entries are gone for the rest of this delivery
    });
    EXPECT_EQ(called, std::vector<Listener*>{&a});
    EXPECT_EQ(list.ToVector(), std::vector<Listener*>{&c});
    EXPECT_FALSE(list.Remove(&a));
    EXPECT_THROW(list.Add(nullptr), core::ArgumentNullException);
}

}  // namespace
}  // namespace tindrel::testing
