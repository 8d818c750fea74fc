/*
 * Checks how a list hands one type-erased std::any to its typed observers. Subscribe returns a
 * handle that ends a single subscription, Invoke runs the observers in subscription order, and
 * Dispose ends the list itself. A handle may be used in the middle of a call or after the list is
 * destroyed, so both cases are pinned here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/parameters/ObserversList.h"
#include "platform/core/Exceptions.h"

namespace tindrel::Bonus {
namespace {

TEST(ObserversList, ObserversRunInOrderAndOneMayLeaveDuringItsOwnCall) {
    ObserversList list;
    std::vector<std::string> calls;
    // Declared before the subscription so that the lambda can capture it by reference and find the
    // handle in it once Subscribe has returned.
    rx::Disposable second;
    auto first = list.Subscribe(std::make_shared<BonusObserver<int>>([&](const int& v) {
        calls.push_back("first " + std::to_string(v));
    }));
    second = list.Subscribe(std::make_shared<BonusObserver<int>>([&](const int& v) {
        calls.push_back("second " + std::to_string(v));
        // The list is still walking its observers here, and the removal must not make it skip the
        // third, which still records value 1.
        second.Dispose();
    }));
    auto third = list.Subscribe(std::make_shared<BonusObserver<int>>([&](const int& v) {
        calls.push_back("third " + std::to_string(v));
    }));

    list.Invoke(std::any(1));
    list.Invoke(std::any(2));
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "third 1", "first 2", "third 2"}));

    first.Dispose();
    third.Dispose();
    calls.clear();
    list.Invoke(std::any(3));
    EXPECT_TRUE(calls.empty());
}

TEST(ObserversList, AnArgumentOfAnotherTypeIsAnInvalidCast) {
    ObserversList list;
    std::vector<std::string> seen;
    auto handle = list.Subscribe(
        std::make_shared<BonusObserver<std::string>>([&](const std::string& v) { seen.push_back(v); }));
    list.Invoke(std::any());  // no argument: an empty value
    EXPECT_THROW(list.Invoke(std::any(5)), core::InvalidCastException);
    EXPECT_EQ(seen, (std::vector<std::string>{""}));
}

TEST(ObserversList, ADisposedListKeepsNothingAndOutlivesItsHandles) {
    std::vector<int> calls;
    rx::Disposable early;
    {
        ObserversList list;
        early = list.Subscribe(std::make_shared<BonusObserver<int>>([&](const int& v) { calls.push_back(v); }));
        list.Dispose();
        list.Dispose();
        // Subscribing to a disposed list still returns a handle, but the observer is not called.
        auto late = list.Subscribe(std::make_shared<BonusObserver<int>>([&](const int& v) { calls.push_back(v); }));
        list.Invoke(std::any(1));
    }
    early.Dispose();  // the list is gone: the handle must not reach it
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tindrel::Bonus
