#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>

#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonTree.h"
#include "tests/platform/json/TestRecords.h"

namespace tindrel::testing {
namespace {

using namespace json;

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) text.append(piece);
    return text;
}

// `depth` arrays, one inside the other, closed or left open.
std::string NestedArrays(std::size_t depth, bool closed = true) {
    return Repeat("[", depth) + (closed ? Repeat("]", depth) : std::string());
}

// An object of `count` members "m0".."m<count-1>" that no record lists, then `tail`.
std::string WideObject(std::size_t count, std::string_view tail) {
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) text.append("\"m").append(std::to_string(i)).append("\":0,");
    text.append(tail).append("}");
    return text;
}

std::string ParseError(std::string_view text) {
    try {
        Parse(text);
    } catch (const JsonException& error) {
        return error.what();
    }
    return "parsed";
}

TEST(JsonLimitsTest, NestingDeeperThanTheBoundIsRefusedBeforeAnyTreeIsBuilt) {
    const std::string tooDeep = "JSON nested deeper than " + std::to_string(MaxDepth) + " levels";
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case cases[] = {
        {"a hundred thousand open arrays", NestedArrays(100'000, false)},
        {"a hundred thousand closed arrays", NestedArrays(100'000)},
        {"objects in a save's member", "{\"__version\":1,\"Units\":" + Repeat("{\"a\":", 100'000) + "1" +
                                           Repeat("}", 100'000) + "}"},
        {"one level past the bound", NestedArrays(MaxDepth + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ParseError(c.Text), tooDeep);
        ProfileDocument document;
        EXPECT_THROW(FromText(c.Text, document), JsonException);
    }
}

TEST(JsonLimitsTest, ADocumentAtTheBoundsReadsAndWritesBack) {
    const std::string deepest = NestedArrays(MaxDepth);
    EXPECT_EQ(Dump(Parse(deepest)), deepest);

    // Padded with white space to the exact size.
    std::string largest = "[1]";
    largest.insert(1, MaxTextBytes - largest.size(), ' ');
    ASSERT_EQ(largest.size(), MaxTextBytes);
    EXPECT_EQ(Dump(Parse(largest)), "[1]");

    largest.insert(1, " ");
    EXPECT_EQ(ParseError(largest), "JSON text of " + std::to_string(MaxTextBytes + 1) +
                                        " bytes is larger than the limit of " + std::to_string(MaxTextBytes) +
                                        " bytes");
}

// Reading takes time in proportion to the member count: at this size a reader
// that searched the members so far for each new one would run for hours.
TEST(JsonLimitsTest, AnObjectOfManyMembersReadsInOnePass) {
    constexpr std::size_t count = 200'000;
    const std::string text = WideObject(count, R"("Level":7,"Id":3,"m0":5,"Type":2)");

    const Json tree = Parse(text);
    ASSERT_EQ(tree.size(), count + 3);
    // Member order is kept; a repeated key keeps its first place and its last value.
    const auto& members = tree.get_ref<const Json::object_t&>();
    EXPECT_EQ(members.front().first, "m0");
    EXPECT_EQ(members.front().second, 5);
    EXPECT_EQ(std::prev(members.end(), 4)->first, "m" + std::to_string(count - 1));
    EXPECT_EQ(members.back().first, "Type");

    // The record's fields come last, out of field order, after members it does not list.
    UnitState unit;
    unit.IsBoosted = true;
    FromJson(tree, unit);
    EXPECT_EQ(unit, (UnitState{{ItemId{-1}, EItemType::Box, 3}, true, 7}));
    EXPECT_EQ(GetInt(tree, "Level"), 7);
}

TEST(JsonLimitsTest, RepeatedKeysKeepTheirFirstPlaceAndTakeTheLastValue) {
    // Below and above the member count from which a key index is kept.
    for (std::size_t count : {std::size_t{2}, std::size_t{40}}) {
        SCOPED_TRACE(count);
        const Json tree = Parse(WideObject(count, R"("m1":"again","x":1,"m1":"last")"));
        ASSERT_EQ(tree.size(), count + 1);
        EXPECT_EQ(std::next(tree.get_ref<const Json::object_t&>().begin())->first, "m1");
        EXPECT_EQ(*FindMember(tree, "m1"), "last");
    }
}

}  // namespace
}  // namespace tindrel::testing
