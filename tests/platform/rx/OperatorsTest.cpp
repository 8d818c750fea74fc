/*
 * Pushes values through subjects and checks what comes out of First and Zip, and when they let go
 * of their sources. Results are collected by the subscribers, and HasObservers shows whether a
 * source is still being listened to. The subscriptions are kept in local variables for the length
 * of each check. Used together, the two operators turn a pair of streams into one joined result.
 */
#include "platform/rx/First.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Zip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace tindrel::rx;

TEST(First, TakesOneValueCompletesAndLetsGoOfTheSource) {
    Subject<int> subject;
    std::vector<std::string> heard;
    auto subscription = First(subject).Subscribe([&](const int& v) { heard.push_back(std::to_string(v)); },
                                                 [&] { heard.push_back("done"); });
    EXPECT_TRUE(subject.HasObservers());
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "done"}));
    EXPECT_FALSE(subject.HasObservers());

    // A property answers while subscribing.
    ReactiveProperty<int> property(7);
    std::vector<int> values;
    // The property sends 7 before Subscribe has returned, so First has to drop its source although
    // the caller holds no subscription yet. The later 8 goes unheard.
    auto fromProperty = First(property).Subscribe([&](const int& v) { values.push_back(v); });
    property.SetValue(8);
    EXPECT_EQ(values, (std::vector<int>{7}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(First, EndsWithoutAValueAsTheSourceDoes) {
    Subject<int> disposedEarly;
    int values = 0;
    auto early = First(disposedEarly).Subscribe([&](const int&) { ++values; });
    early.Dispose();
    EXPECT_FALSE(disposedEarly.HasObservers());
    disposedEarly.OnNext(1);
    EXPECT_EQ(values, 0);

    // Completion without a value passes nothing on.
    Subject<int> empty;
    bool completed = false;
    auto silent = First(empty).Subscribe([&](const int&) { ++values; }, [&] { completed = true; });
    empty.OnCompleted();
    EXPECT_EQ(values, 0);
    // First reports completion only after it has passed a value on; a source that completes empty
    // is silent to the subscriber.
    EXPECT_FALSE(completed);

    Subject<int> failing;
    bool failed = false;
    // The handlers are for value, error and completion in that order; the ones not needed here are
    // null.
    auto errors = First(failing).Subscribe(Observer<int>{nullptr, [&](std::exception_ptr) { failed = true; }, nullptr});
    failing.OnError(std::make_exception_ptr(std::runtime_error("no reply")));
    EXPECT_TRUE(failed);
}

TEST(Zip, FirstValuesOfTwoStreamsJoinOnceWhicheverArrivesFirst) {
    struct Case {
        const char* name;
        std::function<void(Subject<int>&, Subject<std::string>&)> send;
    };
    // The three orders must give the same single result. In the last one First has let go after
    // "t1" and 1, so "t2" and 2 reach nobody.
    const std::vector<Case> cases = {
        {"list then stock", [](auto& list, auto& stock) { list.OnNext(1); stock.OnNext("t1"); }},
        {"stock then list", [](auto& list, auto& stock) { stock.OnNext("t1"); list.OnNext(1); }},
        {"repeated replies", [](auto& list, auto& stock) {
             stock.OnNext("t1");
             stock.OnNext("t2");
             list.OnNext(1);
             list.OnNext(2);
         }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Subject<int> list;
        Subject<std::string> stock;
        std::vector<std::string> results;
        int completions = 0;
        // The operators are temporaries that are gone after this statement; the returned
        // subscription has to carry on without them.
        auto subscription = Zip(First(list), First(stock), [](const int& l, const std::string& s) {
                                return std::to_string(l) + "+" + s;
                            }).Subscribe([&](const std::string& r) { results.push_back(r); }, [&] { ++completions; });
        test.send(list, stock);
        EXPECT_EQ(results, (std::vector<std::string>{"1+t1"}));
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(list.HasObservers());
        EXPECT_FALSE(stock.HasObservers());
    }
}

TEST(Zip, PairsValuesInOrderAndCompletesWhenOneSideIsSpent) {
    Subject<int> numbers;
    Subject<char> letters;
    std::vector<std::pair<int, char>> pairs;
    bool completed = false;
    auto subscription = Zip(numbers, letters).Subscribe([&](const std::pair<int, char>& p) { pairs.push_back(p); },
                                                        [&] { completed = true; });
    numbers.OnNext(1);
    numbers.OnNext(2);
    numbers.OnNext(3);
    letters.OnNext('x');
    letters.OnNext('y');
    // 1 and 2 waited in a queue until their letters came: x goes with 1 and y with 2, and 3 is
    // left over.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, char>>{{1, 'x'}, {2, 'y'}}));
    EXPECT_FALSE(completed);
    numbers.OnCompleted();  // 3 is still waiting for a letter
    EXPECT_FALSE(completed);
    // No letter can come for the waiting 3 any more, so no further pair is possible and the joined
    // stream ends.
    letters.OnCompleted();
    EXPECT_TRUE(completed);

    // Disposing before both arrived releases both sides.
    Subject<int> a;
    Subject<int> b;
    auto pending = Zip(a, b).Subscribe([](const std::pair<int, int>&) { FAIL(); });
    a.OnNext(1);
    pending.Dispose();
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
    b.OnNext(1);
}

// The joined stream is built while both subjects live but subscribed to after they are destroyed,
// so the operators must notice that a source is gone instead of reaching into it.
TEST(Zip, SourcesGoneBeforeSubscribingDeliverNothing) {
    auto list = std::make_unique<Subject<int>>();
    auto stock = std::make_unique<Subject<int>>();
    auto joined = Zip(First(*list), First(*stock));
    list.reset();
    stock.reset();
    bool heard = false;
    auto subscription = joined.Subscribe([&](const std::pair<int, int>&) { heard = true; });
    EXPECT_FALSE(heard);
}
