/*
 * Checks the events a reactive collection sends for each change, and what happens when it is
 * changed at awkward moments: from inside a handler, during a walk, or after a move. Most checks
 * compare the contents together with a log that turns events into lines of text, so the order
 * across the separate streams is tested as well as the values. Since handlers run inside the
 * changing call, the log is complete as soon as that call returns.
 */
#include "platform/rx/ReactiveCollection.h"

#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace tindrel::rx;
using tindrel::core::ArgumentOutOfRangeException;
using tindrel::core::CollectionModifiedException;

namespace {

// Listens to every stream of a collection and writes one line per event.
class CollectionLog {
public:
    // The handlers capture this, so a log has to stay where it was built: a copied or moved one
    // would not be the object they write to.
    explicit CollectionLog(const ReactiveCollection<std::string>& items) {
        _subscriptions += items.ObserveAdd().Subscribe([this](const CollectionAddEvent<std::string>& e) {
            Lines.push_back("add " + std::to_string(e.Index) + " " + e.Value);
        });
        _subscriptions += items.ObserveRemove().Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
            Lines.push_back("remove " + std::to_string(e.Index) + " " + e.Value);
        });
        _subscriptions += items.ObserveReplace().Subscribe([this](const CollectionReplaceEvent<std::string>& e) {
            Lines.push_back("replace " + std::to_string(e.Index) + " " + e.OldValue + "->" + e.NewValue);
        });
        _subscriptions += items.ObserveMove().Subscribe([this](const CollectionMoveEvent<std::string>& e) {
            Lines.push_back("move " + std::to_string(e.OldIndex) + "->" + std::to_string(e.NewIndex) + " " + e.Value);
        });
        _subscriptions += items.ObserveReset().Subscribe([this] { Lines.push_back("reset"); });
        _subscriptions += items.ObserveCountChanged().Subscribe(
            [this](const int& count) { Lines.push_back("count " + std::to_string(count)); });
    }

    std::vector<std::string> Lines;

private:
    // Declared after Lines and therefore destroyed first, so the handlers are gone before the
    // vector they write to.
    CompositeDisposable _subscriptions;
};

// Copies through the collection's iterators, so the contents are read the way a range-for reads
// them.
std::vector<std::string> Contents(const ReactiveCollection<std::string>& items) {
    return std::vector<std::string>(items.begin(), items.end());
}

}  // namespace

TEST(ReactiveCollection, EachChangeReportsItsIndexAndValues) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(ReactiveCollection<std::string>&)> change;
        Lines contents;
        Lines events;
    };
    // Each case starts from a, b, c. The event for the item comes before the count, and the count
    // is sent only when it differs: set and move leave it out, and a second clear reports a reset
    // alone. A move's target is the index the item has afterwards, so moving 0 to 2 gives b, c, a.
    const std::vector<Case> cases = {
        {"add", [](auto& c) { c.Add("d"); }, {"a", "b", "c", "d"}, {"add 3 d", "count 4"}},
        {"insert", [](auto& c) { c.Insert(1, "x"); }, {"a", "x", "b", "c"}, {"add 1 x", "count 4"}},
        {"remove at", [](auto& c) { c.RemoveAt(0); }, {"b", "c"}, {"remove 0 a", "count 2"}},
        {"remove found", [](auto& c) { EXPECT_TRUE(c.Remove("c")); }, {"a", "b"}, {"remove 2 c", "count 2"}},
        {"remove missing", [](auto& c) { EXPECT_FALSE(c.Remove("z")); }, {"a", "b", "c"}, {}},
        {"set", [](auto& c) { c.Set(1, "y"); }, {"a", "y", "c"}, {"replace 1 b->y"}},
        {"set to an equal value", [](auto& c) { c.Set(1, "b"); }, {"a", "b", "c"}, {"replace 1 b->b"}},
        {"move forward", [](auto& c) { c.Move(0, 2); }, {"b", "c", "a"}, {"move 0->2 a"}},
        {"move back", [](auto& c) { c.Move(2, 0); }, {"c", "a", "b"}, {"move 2->0 c"}},
        {"clear", [](auto& c) { c.Clear(); }, {}, {"reset", "count 0"}},
        {"clear twice", [](auto& c) { c.Clear(); c.Clear(); }, {}, {"reset", "count 0", "reset"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ReactiveCollection<std::string> items{"a", "b", "c"};
        // Subscribed after the collection was filled, so the three starting items leave no lines
        // in the log.
        CollectionLog log(items);
        test.change(items);
        EXPECT_EQ(Contents(items), test.contents);
        EXPECT_EQ(log.Lines, test.events);
    }
}

TEST(ReactiveCollection, BadIndexFailsWithoutChangeOrEvent) {
    // With two items, 3 is out of range for Insert, and 2 is already out of range for RemoveAt,
    // Set, Move and reading.
    const std::vector<std::function<void(ReactiveCollection<std::string>&)>> changes = {
        [](auto& c) { c.Insert(3, "x"); },  [](auto& c) { c.Insert(-1, "x"); }, [](auto& c) { c.RemoveAt(2); },
        [](auto& c) { c.Set(2, "x"); },     [](auto& c) { c.Move(0, 2); },      [](auto& c) { c.Move(-1, 0); },
        [](auto& c) { (void)c[2]; },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        ReactiveCollection<std::string> items{"a", "b"};
        CollectionLog log(items);
        // The index has to be checked before anything is touched, since the contents and the log
        // are compared after the throw.
        EXPECT_THROW(changes[i](items), ArgumentOutOfRangeException);
        EXPECT_EQ(Contents(items), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(log.Lines.empty());
    }
}

TEST(ReactiveCollection, HandlersMayChangeTheCollection) {
    ReactiveCollection<std::string> queue;
    std::vector<std::string> spawned;
    // The way a box queue is drained: every add is taken out again at once.
    auto drain = queue.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        spawned.push_back(e.Value);
        queue.RemoveAt(e.Index);
    });
    // Subscribed after the draining handler, so that one hears each add first. For "box1" it
    // removes the item at once, which logs the removal and count 0; only then does the log hear
    // the add itself, followed by its count, by now 0 as well.
    CollectionLog log(queue);
    queue.Add("box1");
    queue.Add("box2");
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(spawned, (std::vector<std::string>{"box1", "box2"}));
    // The nested removal is reported inside the add; the later count lines show the
    // count as it is when they go out, never a stale one.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"remove 0 box1", "count 0", "add 0 box1", "count 0",
                                                   "remove 0 box2", "count 0", "add 0 box2", "count 0"}));

    // A count handler that tops the list up: nested adds until it holds three.
    ReactiveCollection<int> numbers;
    // Adding 100 makes the count 1, so 1 is added; that makes it 2, so 2 is added; at 3 it stops.
    // Without the limit the handler would call itself without end.
    auto topUp = numbers.ObserveCountChanged().Subscribe([&](const int& count) {
        if (count < 3) numbers.Add(count);
    });
    numbers.Add(100);
    EXPECT_EQ(std::vector<int>(numbers.begin(), numbers.end()), (std::vector<int>{100, 1, 2}));

    // A handler that destroys the collection it is hearing.
    auto owned = std::make_unique<ReactiveCollection<int>>();
    auto killer = owned->ObserveAdd().Subscribe([&](const CollectionAddEvent<int>&) { owned.reset(); });
    int counts = 0;
    auto counter = owned->ObserveCountChanged().Subscribe([&](const int&) { ++counts; });
    owned->Add(1);
    EXPECT_EQ(owned, nullptr);
    // The count for the add still goes out once although the collection was destroyed in the add
    // handler before it. Sending must therefore not depend on the collection's own members once
    // handlers have run.
    EXPECT_EQ(counts, 1);
}

TEST(ReactiveCollection, WalkingWhileChangingFailsInsteadOfReadingFreedMemory) {
    ReactiveCollection<int> items{1, 2, 3};
    // The walk has to notice the change before it reads another item, because an add may move the
    // items to new storage.
    EXPECT_THROW(
        {
            for (int item : items) {
                if (item == 1) items.Add(4);
            }
        },
        CollectionModifiedException);
    EXPECT_THROW(
        {
            for (int item : items) {
                // Replacing an item ends the walk too, though the size stays the same.
                if (item == 2) items.Set(0, 9);
            }
        },
        CollectionModifiedException);
    int sum = 0;
    for (int item : items) sum += item;
    // The changes that broke the walks were kept: 4 was added and the first item became 9, so the
    // sum is 18.
    EXPECT_EQ(sum, 9 + 2 + 3 + 4);
}

TEST(ReactiveCollection, CountChangedCanStartWithTheCurrentCount) {
    ReactiveCollection<int> items{7, 8};
    std::vector<int> plain, withCurrent;
    auto a = items.ObserveCountChanged().Subscribe([&](const int& c) { plain.push_back(c); });
    // With true the subscriber hears the present count, 2, on subscribing; without it the first
    // value is the count after the next change.
    auto b = items.ObserveCountChanged(true).Subscribe([&](const int& c) { withCurrent.push_back(c); });
    items.RemoveAt(0);
    EXPECT_EQ(plain, (std::vector<int>{1}));
    EXPECT_EQ(withCurrent, (std::vector<int>{2, 1}));
}

TEST(ReactiveCollection, MovedCollectionKeepsItsItemsAndSubscribers) {
    ReactiveCollection<int> source{1};
    std::vector<int> added;
    auto subscription = source.ObserveAdd().Subscribe([&](const CollectionAddEvent<int>& e) { added.push_back(e.Value); });
    ReactiveCollection<int> moved(std::move(source));
    // The subscription made on the source follows the items into the new collection, so 2 is
    // heard.
    moved.Add(2);
    source.Add(3);  // NOLINT(bugprone-use-after-move): the source is left empty, not broken
    // The add to the source reached no subscriber, and its count below is 1 because it started
    // again from empty.
    EXPECT_EQ(added, (std::vector<int>{2}));
    EXPECT_EQ(moved.Count(), 2);
    EXPECT_EQ(source.Count(), 1);
}
