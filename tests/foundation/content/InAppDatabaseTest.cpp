/*
 * Parses one in-app table with ReadJson and checks two ways of choosing from it. The nearest pack
 * is picked by reward across the rows of both platforms, while the lists, key look-ups and id
 * look-ups serve only the rows with platform 3. Finding no pack is an empty result, whereas a
 * missing product or an unknown platform throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/content/offers/InAppDatabase.h"

namespace tindrel {
namespace {

// Rewards 500 and 1200 each occur twice to settle ties, and the key "small" belongs to a product
// on each platform, with the platform 4 row first.
constexpr const char* Table = R"({
  "_products": [
    {"ProductId": "ios.small", "Type": 0, "Platform": 4, "Resolver": "Consumable", "ProductKey": "small"},
    {"ProductId": "and.small", "Type": 0, "Platform": 3, "Resolver": "Consumable", "ProductKey": "small"},
    {"ProductId": "and.gold", "Type": 2, "Platform": 3, "Resolver": "Subscription", "ProductKey": "Gold"}
  ],
  "_inappItems": [
    {"ProductId": "a", "Platform": 3, "Reward": 100},
    {"ProductId": "b", "Platform": 3, "Reward": 500},
    {"ProductId": "c", "Platform": 4, "Reward": 1200},
    {"ProductId": "d", "Platform": 3, "Reward": 500},
    {"ProductId": "e", "Platform": 3, "Reward": 1200}
  ]
})";

TEST(InAppDatabase, TheNearestPackIsTheSmallestRewardAboveTheValueElseTheFirstLargest) {
    const auto table = InAppDatabase::ReadJson(Table);
    struct Case {
        int64_t Value;
        std::string ProductId;
    };
    // The reward must be strictly greater: 100 skips "a" and gets 500, where "b" precedes "d".
    // From 1200 upwards nothing is greater, so the first row holding the maximum, "c", is
    // returned.
    const Case cases[] = {{300, "b"}, {99, "a"}, {100, "b"}, {499, "b"}, {1200, "c"}, {5000, "c"}, {-5, "a"}};
    for (const Case& c : cases) {
        const auto item = table->GetNearestItem(c.Value);
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(item) << c.Value;
        EXPECT_EQ(item->ProductId, c.ProductId) << c.Value;
    }
}

TEST(InAppDatabase, AnEmptyOrRewardlessTableHasNoPackToOffer) {
    // A reward of 0 counts as no pack, so it does not become the largest-reward fallback for 10.
    for (const char* text : {R"({"_inappItems": []})", R"({})", R"({"_inappItems": [{"ProductId": "z", "Reward": 0}]})"}) {
        EXPECT_FALSE(InAppDatabase::ReadJson(text)->GetNearestItem(10)) << text;
    }
}

TEST(InAppDatabase, ListsAndLookUpsServeTheAndroidRows) {
    const auto table = InAppDatabase::ReadJson(Table);
    std::vector<std::string> items;
    for (const InAppItem& item : table->GetItems()) items.push_back(item.ProductId);
    // Row "c" has platform 4 and is left out, though GetNearestItem may return it; the others keep
    // table order.
    EXPECT_EQ(items, (std::vector<std::string>{"a", "b", "d", "e"}));
    ASSERT_EQ(table->Get().size(), 2u);
    // The platform filter applies before the key match, otherwise "ios.small" would be found
    // first.
    EXPECT_EQ(table->GetProductIdByKey("small"), "and.small");
    EXPECT_EQ(table->GetProductKeyById("and.gold"), "Gold");
    try {
        table->GetProductIdByKey("Platinum");
        // Reached only when the call above returns normally.
        FAIL() << "a missing key throws";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[InAppDatabase] Product with key: Platinum not found");
    }
    EXPECT_THROW(table->GetProductKeyById("ios.small"), std::exception) << "another platform's row is not served";
}

TEST(InAppDatabase, ARowOfAnUnknownPlatformFailsTheReading) {
    EXPECT_ANY_THROW(InAppDatabase::ReadJson(R"({"_inappItems": [{"ProductId": "x", "Platform": 42}]})"));
}

}  // namespace
}  // namespace tindrel
