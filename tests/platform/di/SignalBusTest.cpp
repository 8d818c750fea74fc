/*
 * Checks how a signal bus delivers, in what order, and what happens when handlers fire, subscribe,
 * unsubscribe or throw in the middle of a delivery. The fixture declares the usual signals on a
 * fresh bus, and handlers write to a log or a counter that is compared after the fire. A
 * subscription lasts as long as its Disposable, so tests hold these in locals and end them on
 * purpose. The chain tests build a parent and a child bus of their own to cover shared signals and
 * disposal.
 */
#include "platform/di/SignalBus.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/rx/Disposable.h"

namespace tindrel::di {
namespace {

struct SignalPing {
    // The default lets a test fire the signal without an argument when the value does not matter.
    int Value = 0;
};
struct SignalPong {};
struct SignalNeverDeclared {};

class SignalBusTest : public ::testing::Test {
protected:
    // Declaring comes first, because subscribing to or firing an undeclared signal throws.
    SignalBusTest() {
        bus.DeclareSignal<SignalPing>();
        bus.DeclareSignal<SignalPong>();
    }

    SignalBus bus;
    std::vector<std::string> log;
};

TEST_F(SignalBusTest, DeliversTheSameObjectToEverySubscriberInSubscriptionOrder) {
    // Addresses noted while handlers run. They are only compared with each other afterwards, never
    // read through.
    std::vector<const SignalPing*> seen;
    auto first = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        log.push_back("first " + std::to_string(s.Value));
        seen.push_back(&s);
    });
    // A handler may leave out the signal parameter and still keeps its place in the order.
    auto second = bus.Subscribe<SignalPing>([&] { log.push_back("second"); });
    auto third = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        log.push_back("third " + std::to_string(s.Value));
        seen.push_back(&s);
    });

    bus.Fire(SignalPing{7});

    EXPECT_EQ(log, (std::vector<std::string>{"first 7", "second", "third 7"}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(SignalBusTest, FiringWithoutSubscribersChangesNothing) {
    EXPECT_NO_THROW(bus.Fire<SignalPong>());
}

TEST_F(SignalBusTest, AHandlerThatFiresRunsTheInnerHandlersBeforeItReturns) {
    auto outer = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        log.push_back("ping " + std::to_string(s.Value));
        // Limits the nesting to one level: the fire with 1 starts one with 2, which starts none.
        // The inner fire reaches both subscribers before the outer one goes on, so "second 2"
        // comes before "ping done 1".
        if (s.Value < 2) bus.Fire(SignalPing{s.Value + 1});
        log.push_back("ping done " + std::to_string(s.Value));
    });
    auto pong = bus.Subscribe<SignalPing>([&](const SignalPing& s) { log.push_back("second " + std::to_string(s.Value)); });

    bus.Fire(SignalPing{1});

    EXPECT_EQ(log, (std::vector<std::string>{"ping 1", "ping 2", "ping done 2", "second 2", "ping done 1", "second 1"}));
}

// Changes made by a handler during delivery: ended subscriptions are skipped at
// once, new ones start with the next fire.
TEST_F(SignalBusTest, SubscriptionsChangedDuringDeliveryFollowTheSnapshotRule) {
    // Subscribers are added in the order z, a, b, so for "a" there is one that has already run and
    // one still waiting.
    struct Case {
        const char* name;
        // What subscriber "a" does on the first fire.
        enum { EndsItself, EndsLater, EndsEarlier, SubscribesNew, EndsAll } action;
        std::vector<std::string> firstFire;
        std::vector<std::string> secondFire;
    };
    // Ending b takes effect in the first fire because its turn has not come, while ending z shows
    // only in the second because it has already run. The new subscriber is missing from the first
    // list and comes last in the second.
    const std::vector<Case> cases = {
        {"ends itself", Case::EndsItself, {"z", "a", "b"}, {"z", "b"}},
        {"ends a later one", Case::EndsLater, {"z", "a"}, {"z", "a"}},
        {"ends an earlier one", Case::EndsEarlier, {"z", "a", "b"}, {"a", "b"}},
        {"subscribes a new one", Case::SubscribesNew, {"z", "a", "b"}, {"z", "a", "b", "new"}},
        {"ends everything", Case::EndsAll, {"z", "a"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A bus per case, so no subscription carries over to the next one.
        SignalBus local;
        local.DeclareSignal<SignalPing>();
        std::vector<std::string> calls;
        // Declared before the handlers, which capture them by reference, and after the bus, so
        // they are destroyed before it.
        rx::Disposable z, a, b, added;
        bool acted = false;
        z = local.Subscribe<SignalPing>([&] { calls.push_back("z"); });
        a = local.Subscribe<SignalPing>([&] {
            calls.push_back("a");
            // The action runs on the first fire only, so the second one shows its lasting effect.
            if (acted) return;
            acted = true;
            switch (c.action) {
                case Case::EndsItself: a.Dispose(); break;
                case Case::EndsLater: b.Dispose(); break;
                case Case::EndsEarlier: z.Dispose(); break;
                case Case::SubscribesNew: added = local.Subscribe<SignalPing>([&] { calls.push_back("new"); }); break;
                case Case::EndsAll:
                    z.Dispose();
                    a.Dispose();
                    b.Dispose();
                    break;
            }
        });
        b = local.Subscribe<SignalPing>([&] { calls.push_back("b"); });

        local.Fire<SignalPing>();
        EXPECT_EQ(calls, c.firstFire);
        calls.clear();
        local.Fire<SignalPing>();
        EXPECT_EQ(calls, c.secondFire);
    }
}

TEST_F(SignalBusTest, AHandlerMayEndItselfAndFireTheSameSignalAgain) {
    // Declared apart from the subscription so that the handler can refer to its own handle.
    rx::Disposable once;
    int calls = 0;
    once = bus.Subscribe<SignalPing>([&] {
        ++calls;
        // Must come before the fire below, or the handler would call itself without end. The
        // handler goes on using its captures after this, so the bus has to keep it alive until it
        // returns.
        once.Dispose();
        bus.Fire<SignalPing>();
    });
    bus.Fire<SignalPing>();
    bus.Fire<SignalPing>();
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalBusTest, AHandlerExceptionReachesTheCallerAndTheBusStaysUsable) {
    int later = 0;
    rx::Disposable failing = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        if (s.Value == 1) {
            failing.Dispose();
            throw std::runtime_error("boom");
        }
    });
    auto after = bus.Subscribe<SignalPing>([&] { ++later; });

    EXPECT_THROW(bus.Fire(SignalPing{1}), std::runtime_error);
    // A plain fire stops at the first exception, so the subscriber after the failing one was not
    // reached.
    EXPECT_EQ(later, 0);
    // The failing handler ended itself before throwing, so this fire reaches the remaining one as
    // usual.
    bus.Fire(SignalPing{2});
    EXPECT_EQ(later, 1);
}

// A signal fired in the middle of a change: every listener hears it, whichever throws.
TEST_F(SignalBusTest, AGuardedFireLogsAThrowingHandlerAndDeliversToTheRest) {
    core::LogCapture capture;
    auto first = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        log.push_back("first " + std::to_string(s.Value));
        throw std::runtime_error("boom");
    });
    auto second = bus.Subscribe<SignalPing>([&](const SignalPing& s) {
        log.push_back("second " + std::to_string(s.Value));
        // Not a std::exception, so a guarded fire must catch anything thrown, not just the
        // standard types.
        throw 42;
    });
    auto third =
        bus.Subscribe<SignalPing>([&](const SignalPing& s) { log.push_back("third " + std::to_string(s.Value)); });

    EXPECT_NO_THROW(bus.FireGuarded(SignalPing{3}));

    EXPECT_EQ(log, (std::vector<std::string>{"first 3", "second 3", "third 3"}));
    // One error for each of the two handlers that threw.
    EXPECT_EQ(capture.Count(core::LogLevel::Error), 2u);
    EXPECT_TRUE(capture.Contains("[SignalBus] A handler of ")) << capture.Lines().front();
    EXPECT_TRUE(capture.Contains("SignalPing failed: boom"));
    // The plain fire keeps its contract.
    log.clear();
    EXPECT_THROW(bus.Fire(SignalPing{4}), std::runtime_error);
    // With the plain fire the first exception leaves at once, and the second and third handlers
    // add nothing.
    EXPECT_EQ(log, std::vector<std::string>{"first 4"});
    // Firing what nobody declared is still refused.
    EXPECT_THROW(bus.FireGuarded<SignalNeverDeclared>(), core::InvalidOperationException);
}

TEST_F(SignalBusTest, AnEndedSubscriptionIsNotCalledAgain) {
    int calls = 0;
    {
        // The handle ends the subscription when it leaves this block; the fire inside counts and
        // the one after does not.
        auto subscription = bus.Subscribe<SignalPing>([&] { ++calls; });
        bus.Fire<SignalPing>();
    }
    bus.Fire<SignalPing>();
    EXPECT_EQ(calls, 1);
}

// Enough subscriptions ended, outside and inside deliveries, for the ended
// ones to be dropped in bulk: the rest keep their order, and ended handlers are
// never called and let go (their captures released), those ended during a
// delivery once it is over.
TEST_F(SignalBusTest, EndingManySubscriptionsKeepsTheRestInOrder) {
    std::vector<int> heard;
    std::vector<rx::Disposable> subscriptions(100);
    // Handlers 1 to 99 each hold a copy, so its use count is one more than the number of those
    // handlers still kept alive.
    auto token = std::make_shared<int>(0);
    bool endDuringDelivery = false;
    long heldDuringDelivery = 0;
    subscriptions[0] = bus.Subscribe<SignalPing>([&] {
        heard.push_back(0);
        if (!endDuringDelivery) return;
        // Ends the 47 odd ones from 3 to 95. Of the 50 left before, 1, 97 and 99 remain. They are
        // ended by the first handler, before any of them has had its turn.
        for (size_t i = 3; i < 97; i += 2) subscriptions[i].Dispose();
        // Read after the ends but inside the delivery, to show that the captures have not been
        // released yet.
        heldDuringDelivery = token.use_count();
    });
    for (int i = 1; i < 100; ++i) {
        subscriptions[static_cast<size_t>(i)] = bus.Subscribe<SignalPing>([&heard, i, token] { heard.push_back(i); });
    }
    // Ends the 49 even ones from 2 to 98. No delivery is running, so their captures go at once: 99
    // less 49 leaves 50 handlers, plus the local token.
    for (size_t i = 2; i < 100; i += 2) subscriptions[i].Dispose();
    EXPECT_EQ(token.use_count(), 1 + 50);

    bus.Fire(SignalPing{});
    std::vector<int> expected{0};
    for (int i = 1; i < 100; i += 2) expected.push_back(i);
    EXPECT_EQ(heard, expected);

    endDuringDelivery = true;
    // The second round disposes the same handles again, which must change nothing.
    for (int round = 0; round < 2; ++round) {
        heard.clear();
        bus.Fire(SignalPing{});
        EXPECT_EQ(heard, (std::vector<int>{0, 1, 97, 99})) << round;
        EXPECT_EQ(token.use_count(), 1 + 3) << round;
        if (round == 0) {
            EXPECT_EQ(heldDuringDelivery, 1 + 50);  // let go only once the delivery was over
        }
    }
}

TEST_F(SignalBusTest, UndeclaredSignalsAreRefusedWithTheirName) {
    // Checks both the exception type and part of its text. Returning normally is recorded as a
    // failure, and an exception of another type escapes and fails the test as well.
    auto expectRefused = [](auto action, const std::string& fragment) {
        try {
            action();
            ADD_FAILURE() << "not refused";
        } catch (const core::InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    };
    expectRefused([&] { bus.Fire<SignalNeverDeclared>(); }, "Cannot fire SignalNeverDeclared");
    expectRefused([&] { auto s = bus.Subscribe<SignalNeverDeclared>([] {}); }, "subscribe to SignalNeverDeclared");
    // The fixture has already declared this signal, so a second declaration on the same bus is
    // refused.
    expectRefused([&] { bus.DeclareSignal<SignalPing>(); }, "SignalPing is already declared");
}

TEST(SignalBusChainTest, AChildReachesItsAncestorsSignalsButNotTheOtherWayRound) {
    SignalBus project;
    project.DeclareSignal<SignalPing>();
    SignalBus scene(&project);
    scene.DeclareSignal<SignalPong>();

    int heard = 0;
    // The scene does not declare this signal itself, so the subscription lands on the project's.
    // Firing from either bus then reaches it once, which makes two calls.
    auto fromScene = scene.Subscribe<SignalPing>([&] { ++heard; });
    project.Fire<SignalPing>();
    scene.Fire<SignalPing>();
    EXPECT_EQ(heard, 2);

    EXPECT_TRUE(scene.IsDeclared<SignalPong>());
    EXPECT_FALSE(project.IsDeclared<SignalPong>());
    EXPECT_THROW(project.Fire<SignalPong>(), core::InvalidOperationException);
}

TEST(SignalBusChainTest, DisposingAChildBusEndsWhatItSubscribedOnItsAncestors) {
    SignalBus project;
    project.DeclareSignal<SignalPing>();
    std::vector<std::string> calls;
    auto projectOwn = project.Subscribe<SignalPing>([&] { calls.push_back("project"); });

    // Held by pointer so that the bus can be destroyed while handles to its subscriptions still
    // exist.
    auto scene = std::make_unique<SignalBus>(&project);
    scene->DeclareSignal<SignalPong>();
    // Held past the scene, as a subscription leaked into a project object would be.
    rx::Disposable leaked = scene->Subscribe<SignalPing>([&] { calls.push_back("scene"); });
    auto sceneOwn = scene->Subscribe<SignalPong>([&] { calls.push_back("pong"); });

    project.Fire<SignalPing>();
    // Ends the subscription the scene made on the project but leaves the project's own, so the
    // next fire adds just "project".
    scene->Dispose();
    project.Fire<SignalPing>();

    EXPECT_EQ(calls, (std::vector<std::string>{"project", "scene", "project"}));
    // The scene did declare this signal, but a disposed bus refuses to fire or subscribe.
    EXPECT_THROW(scene->Fire<SignalPong>(), core::InvalidOperationException);
    EXPECT_THROW(auto s = scene->Subscribe<SignalPing>([] {}), core::InvalidOperationException);
    // Both handles now outlive their bus, and disposing them must do no harm. The last fire adds a
    // fourth entry, from the project's own subscriber.
    scene.reset();
    leaked.Dispose();
    sceneOwn.Dispose();
    project.Fire<SignalPing>();
    EXPECT_EQ(calls.size(), 4u);
}

TEST(SignalBusChainTest, AHandlerMayDisposeTheBusItWasReachedThrough) {
    SignalBus project;
    project.DeclareSignal<SignalPing>();
    auto scene = std::make_unique<SignalBus>(&project);
    int calls = 0;
    // The project is delivering when this handler disposes the scene. That ends both
    // subscriptions, so the second is skipped even in the current fire and the count stays at 1.
    auto first = scene->Subscribe<SignalPing>([&] {
        ++calls;
        scene->Dispose();
    });
    auto second = scene->Subscribe<SignalPing>([&] { ++calls; });
    project.Fire<SignalPing>();
    EXPECT_EQ(calls, 1);
    project.Fire<SignalPing>();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tindrel::di
