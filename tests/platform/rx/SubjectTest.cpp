/*
 * Sends values through a Subject and checks who hears them and in what order, mostly as one log
 * string. Delivery happens inside the sending call, in subscription order, so a subscriber can
 * unsubscribe, subscribe, send again, throw or destroy the subject in the middle of it, and each
 * test fixes the outcome of such a step. The last test covers ReactiveCommand, which hands each
 * execution to its current subscribers and keeps nothing for later ones.
 */
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tindrel::rx;

namespace {

// Three subscribers A, B, C writing "A1" and so on into one log; A may act
// while it hears a value.
struct SubjectFixture {
    Subject<int> subject;
    std::string log;
    // Declared last so that it is destroyed first: the subscriptions end while the subject and the
    // log they write to still exist.
    std::map<std::string, Disposable> subscriptions;

    void Subscribe(const std::string& name, std::function<void(int)> extra = nullptr) {
        // Using a name again replaces its handle, and that ends the older subscription. The new
        // one is made first and joins at the end of the order.
        subscriptions[name] = subject.Subscribe([this, name, extra](const int& value) {
            log += name + std::to_string(value) + " ";
            if (extra) extra(value);
        });
    }
};

}  // namespace

TEST(Subject, ChangesToTheSubscribersDuringDeliveryTakeEffectSafely) {
    struct Case {
        const char* name;
        std::function<void(SubjectFixture&)> onFirstValue;
        const char* expected;
    };
    // A subscriber removed during a delivery no longer hears that value: C misses 1 in the second
    // case. One added during it hears only the next value, after the others, which is why the
    // replaced A moves from first to last in "B2 C2 A2".
    const std::vector<Case> cases = {
        {"unsubscribes itself", [](SubjectFixture& f) { f.subscriptions["A"].Dispose(); }, "A1 B1 C1 B2 C2 "},
        {"unsubscribes a later one", [](SubjectFixture& f) { f.subscriptions["C"].Dispose(); }, "A1 B1 A2 B2 "},
        {"unsubscribes everyone", [](SubjectFixture& f) { f.subscriptions.clear(); }, "A1 "},
        {"subscribes a new one", [](SubjectFixture& f) { f.Subscribe("D"); }, "A1 B1 C1 A2 B2 C2 D2 "},
        {"replaces itself", [](SubjectFixture& f) { f.Subscribe("A"); }, "A1 B1 C1 B2 C2 A2 "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        SubjectFixture fixture;
        bool acted = false;
        fixture.Subscribe("A", [&](int) {
            // The action runs on the first value only; otherwise "subscribes a new one" would
            // replace D again on 2.
            if (acted) return;
            acted = true;
            test.onFirstValue(fixture);
        });
        fixture.Subscribe("B");
        fixture.Subscribe("C");
        fixture.subject.OnNext(1);
        fixture.subject.OnNext(2);
        EXPECT_EQ(fixture.log, test.expected);
    }
}

TEST(Subject, ReentrantSendDeliversTheNestedValueFirst) {
    SubjectFixture fixture;
    fixture.Subscribe("A", [&](int value) {
        // The nested send runs to its end first, so B hears 2 before 1. Unlike ReactiveProperty, a
        // Subject does not drop the outer value, because every value counts as an event of its
        // own.
        if (value == 1) fixture.subject.OnNext(2);
    });
    fixture.Subscribe("B");
    fixture.subject.OnNext(1);
    EXPECT_EQ(fixture.log, "A1 A2 B2 B1 ");
}

TEST(Subject, CompletionAndErrorEndTheStream) {
    Subject<int> subject;
    std::vector<std::string> heard;
    auto subscription = subject.Subscribe([&](const int& v) { heard.push_back(std::to_string(v)); },
                                          [&] { heard.push_back("done"); });
    subject.OnNext(1);
    subject.OnCompleted();
    subject.OnNext(2);
    subject.OnCompleted();
    // Subscribing after completion calls the completion handler at once and returns an inactive
    // handle; the 2 sent after the end is never heard.
    auto late = subject.Subscribe([&](const int&) { heard.push_back("late value"); }, [&] { heard.push_back("late done"); });
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "done", "late done"}));
    EXPECT_FALSE(late.IsActive());
    EXPECT_FALSE(subject.HasObservers());

    Subject<int> failing;
    std::string caught;
    // Only the error callback is set; the other two are left null, which an Observer allows.
    auto handled = failing.Subscribe(Observer<int>{nullptr, [&](std::exception_ptr error) {
                                                       try {
                                                           std::rethrow_exception(error);
                                                       } catch (const std::exception& e) {
                                                           caught = e.what();
                                                       }
                                                   },
                                                   nullptr});
    failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_EQ(caught, "boom");

    // Nobody listening for errors: the sender hears it instead of losing it.
    Subject<int> unhandled;
    auto plain = unhandled.Subscribe([](const int&) {});
    EXPECT_THROW(unhandled.OnError(std::make_exception_ptr(std::runtime_error("lost?"))), std::runtime_error);
}

TEST(Subject, SubscriberExceptionReachesTheSenderAndTheSubjectStaysUsable) {
    SubjectFixture fixture;
    fixture.Subscribe("A", [](int value) {
        if (value == 1) throw std::runtime_error("handler failed");
    });
    fixture.Subscribe("B");
    EXPECT_THROW(fixture.subject.OnNext(1), std::runtime_error);
    fixture.subscriptions["A"].Dispose();  // removal right after a failed delivery
    fixture.subject.OnNext(2);
    // A logs before it throws, so "A1" is there, but the exception stops the delivery and B never
    // hears 1.
    EXPECT_EQ(fixture.log, "A1 B2 ");
}

TEST(Subject, SubscriberMayDestroyTheSubjectWhileHearingIt) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<std::string> heard;
    auto first = subject->Subscribe([&](const int&) {
        heard.push_back("first");
        subject.reset();
    });
    auto second = subject->Subscribe([&](const int&) { heard.push_back("second"); });
    subject->OnNext(1);
    // The value already being delivered still reaches the second subscriber, although the first
    // has just destroyed the subject.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    first.Dispose();
    second.Dispose();
}

TEST(ReactiveCommand, ExecuteReachesCurrentSubscribersOnly) {
    ReactiveCommand<> click;
    int clicks = 0;
    click.Execute();  // nobody yet: nothing is kept for later
    auto subscription = click.Subscribe([&] { ++clicks; });
    EXPECT_EQ(clicks, 0);
    click.Execute();
    click.Execute();
    EXPECT_EQ(clicks, 2);

    ReactiveCommand<std::string> income;
    std::vector<std::string> heard;
    // The Observable is a temporary that is gone after this statement; the subscription holds on
    // without it.
    auto viaHandle = income.AsObservable().Subscribe([&](const std::string& v) { heard.push_back(v); });
    income.Execute("12K");
    EXPECT_EQ(heard, (std::vector<std::string>{"12K"}));
    EXPECT_TRUE(income.HasObservers());
    viaHandle.Dispose();
    EXPECT_FALSE(income.HasObservers());
}
