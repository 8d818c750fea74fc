/*
 * Subscribes to reactive values, changes them and compares what was heard, in order, with an
 * expected list. Subscribing pushes the current value at once, so each list starts with it, and
 * later pushes run inside the setter call itself. The tests also change, destroy or move the
 * property while subscriptions are alive, which fixes how delivery behaves then.
 */
#include "platform/rx/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace tindrel::rx;

namespace {

// Reads a property only through the read-only view, as consumers do.
Disposable Record(const IReadOnlyReactiveProperty<int>& property, std::vector<int>& heard) {
    // The lambda keeps a reference to heard, so the vector must outlive the subscription. The
    // caller must also keep the returned Disposable, since dropping it ends the subscription.
    return property.Subscribe([&heard](const int& value) { heard.push_back(value); });
}

}  // namespace

TEST(ReactiveProperty, PushesCurrentValueThenOnlyChangesUnlessForced) {
    ReactiveProperty<int> property(1);
    std::vector<int> heard;
    auto subscription = Record(property, heard);
    EXPECT_EQ(heard, (std::vector<int>{1}));

    property.SetValue(1);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    property.SetValue(2);
    // SetValue(2) is heard because 1 became 2; the forced call is heard although the value is
    // equal, hence two 2s in the list.
    property.SetValueAndForceNotify(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(property.Value(), 2);

    subscription.Dispose();
    property.SetValue(3);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(ReactiveProperty, ChangeDuringDeliveryLeavesEverySubscriberOnTheLatestValue) {
    ReactiveProperty<int> property(0);
    std::vector<int> first, second, third;
    auto a = property.Subscribe([&](const int& value) {
        first.push_back(value);
        // This runs while 1 is still being delivered: the nested call hands 10 to all three
        // subscribers, and the outer delivery of 1 then skips the two that have not heard it.
        if (value == 1) property.SetValue(10);
    });
    auto b = Record(property, second);
    auto c = Record(property, third);

    property.SetValue(1);

    EXPECT_EQ(first, (std::vector<int>{0, 1, 10}));
    // The stale 1 must not reach them after 10.
    EXPECT_EQ(second, (std::vector<int>{0, 10}));
    EXPECT_EQ(third, (std::vector<int>{0, 10}));
    EXPECT_EQ(property.Value(), 10);
}

TEST(ReactiveProperty, SubscriberThatChangesTheValueOnItsFirstPushHearsTheChange) {
    ReactiveProperty<std::string> property("start");
    std::vector<std::string> heard;
    auto subscription = property.Subscribe([&](const std::string& value) {
        heard.push_back(value);
        // The first push happens inside Subscribe, before subscription is assigned, so the change
        // must reach a subscriber that is still being registered.
        if (value == "start") property.SetValue("fixed");
    });
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "fixed"}));
}

TEST(ReactiveProperty, SubscriptionsAndHandlesOutlivingThePropertyAreHarmless) {
    auto property = std::make_unique<ReactiveProperty<int>>(5);
    Observable<int> handle = property->AsObservable();
    std::vector<int> heard;
    auto viaHandle = handle.Subscribe([&](const int& value) { heard.push_back(value); });
    EXPECT_EQ(heard, (std::vector<int>{5}));

    // A subscriber that destroys the property while hearing from it.
    auto killer = property->Subscribe([&](const int& value) {
        // The first push here is 5, so the property survives this Subscribe call. viaHandle
        // subscribed earlier and hears 6 before the reset.
        if (value == 6) property.reset();
    });
    property->SetValue(6);
    EXPECT_EQ(property, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));

    viaHandle.Dispose();
    killer.Dispose();
    auto late = handle.Subscribe([&](const int& value) { heard.push_back(value); });
    EXPECT_FALSE(late.IsActive());
    EXPECT_EQ(heard, (std::vector<int>{5, 6}));
}

TEST(ReactiveProperty, MovedPropertyKeepsItsSubscribersAndTheSourceStaysUsable) {
    ReactiveProperty<int> source(1);
    std::vector<int> heard;
    auto subscription = Record(source, heard);

    ReactiveProperty<int> moved(std::move(source));
    moved.SetValue(2);
    // The subscriber went with moved, so 3 is stored in source but heard by nobody.
    source.SetValue(3);  // NOLINT(bugprone-use-after-move): the moved-from property is reset, not broken

    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(source.Value(), 3);
}
