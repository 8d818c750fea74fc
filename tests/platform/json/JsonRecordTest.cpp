/*
 * Exercises the mapping between records and JSON in both directions. Writing is checked for member
 * order, optional members and text encoding; reading fills an existing record, so many tests start
 * from set values and check which of them survive. Further tests cover numbers given as text and
 * the error messages, which name the path to the faulty member. SampleProfile supplies the filled
 * document that the round trip and overwrite tests share. TextNumbers and Board are records made
 * for the two tables of bad input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "tests/platform/json/TestRecords.h"

namespace tindrel::testing {
namespace {

using namespace json;

// Each call builds a new, equal document. Tests rely on this: they change one copy by reading into
// it and build the expected result from another.
ProfileDocument SampleProfile() {
    ProfileDocument profile;
    profile.Version = 3;
    UnitState first;
    first.Uid._value = 7;
    first.Id = 12;
    first.IsBoosted = true;
    first.Level = 4;
    UnitState second;
    second.Uid._value = 8;
    second.Id = 13;
    second.Level = 5;
    profile.Units = {first, second};
    BoxState box;
    box.Uid._value = 9;
    box.Type = EItemType::Box;
    box.Id = 2;
    box.TypeBox = EBoxType::Gold;
    profile.Boxs = {box};
    profile.Currencies = {{0, {1000}}, {3, {-5}}};
    // Covers a non-ASCII letter as well as a tab and a quote, which must be escaped in JSON.
    profile.Names = {"Kätzchen", "tab\tquote\""};
    // The lowest 64-bit value, written as a number. TotalEarning takes the highest one, but
    // through the Amount codec, which writes text.
    profile.Experience = INT64_MIN;
    profile.Progress = 0.25f;
    profile.ReferrerCode = 41;
    profile.TotalEarning.Value = INT64_MAX;
    return profile;
}

TEST(JsonRecordTest, WritesMembersInDeclarationOrderBaseFirst) {
    ProfileDocument profile = SampleProfile();
    profile.Currencies.clear();
    profile.Names.clear();
    // With no value the member disappears from the text altogether, while the emptied lists above
    // still appear as [].
    profile.ReferrerCode.reset();

    // Uid, Type and Id come from the base ItemState and so precede the members of the derived
    // record. Enums are written as their numbers: EItemType::Box and EBoxType::Gold both give 2.
    EXPECT_EQ(ToText(profile),
              "{\"__version\":3,"
              "\"Units\":[{\"Uid\":{\"_value\":7},\"Type\":1,\"Id\":12,\"IsBoosted\":true,\"Level\":4},"
              "{\"Uid\":{\"_value\":8},\"Type\":1,\"Id\":13,\"IsBoosted\":false,\"Level\":5}],"
              "\"Boxs\":[{\"Uid\":{\"_value\":9},\"Type\":2,\"Id\":2,\"TypeBox\":2}],"
              "\"Currencies\":[],\"Names\":[],"
              "\"Experience\":-9223372036854775808,\"Progress\":0.25,"
              "\"TotalEarning\":\"9223372036854775807\"}");
}

TEST(JsonRecordTest, RoundTripRestoresEveryMember) {
    const ProfileDocument profile = SampleProfile();

    ProfileDocument restored;
    FromText(ToText(profile), restored);

    // The defaulted operator== compares all members, so a field missing from JsonFields shows up
    // here as long as the sample sets it to something other than its default.
    EXPECT_EQ(restored, profile);
}

TEST(JsonRecordTest, OptionalMemberIsLeftOutWhenEmptyAndWrittenWhenSet) {
    ProfileDocument profile;
    EXPECT_FALSE(ToJson(profile).contains("ReferrerCode"));

    // Zero is a value like any other: whether the optional is set decides, not what it holds.
    profile.ReferrerCode = 0;
    EXPECT_EQ(ToJson(profile)["ReferrerCode"], 0);
}

TEST(JsonRecordTest, RecordWithoutFieldsIsAnEmptyObject) {
    struct Empty {
        static constexpr auto JsonFields() { return json::Fields(); }
    };
    EXPECT_EQ(ToText(Empty{}), "{}");
}

TEST(JsonRecordTest, BareValuesHaveTheirOwnForm) {
    EXPECT_EQ(ToText(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_EQ(ToText(std::deque<EBoxType>{EBoxType::Gold}), "[2]");

    // Starts longer than the input, so leftover elements would be noticed.
    std::vector<int> numbers{9, 9, 9};
    FromText("[1,2]", numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

TEST(JsonRecordTest, InvalidUtf8InTextIsReplacedNotFatal) {
    ProfileDocument profile;
    // The byte 0xff never occurs in valid UTF-8. It is written as U+FFFD, whose three bytes are
    // looked for below.
    profile.Names = {std::string("ok\xff")};

    const std::string text = ToText(profile);

    EXPECT_NE(text.find("ok\xef\xbf\xbd"), std::string::npos);
}

// Overwrite-fill

TEST(JsonRecordTest, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    ProfileDocument profile = SampleProfile();

    // "Level" is a field of UnitState but not of the document itself, so at this depth it is
    // unknown and skipped.
    FromText(R"({"Experience":5,"Unknown":{"deep":[1,2]},"Level":99})", profile);

    ProfileDocument expected = SampleProfile();
    expected.Experience = 5;
    EXPECT_EQ(profile, expected);
}

TEST(JsonRecordTest, NullReadsAsAbsent) {
    ProfileDocument profile = SampleProfile();

    // A null member leaves the old value, so ReferrerCode stays 41 and is not cleared. A null list
    // element has no old value to keep: it still takes its place in the new list, as an empty
    // string.
    FromText(R"({"Experience":null,"Units":null,"ReferrerCode":null,"TotalEarning":null,"Names":["a",null]})",
             profile);

    ProfileDocument expected = SampleProfile();
    expected.Names = {"a", ""};
    EXPECT_EQ(profile, expected);
}

TEST(JsonRecordTest, PresentListReplacesTheWholeList) {
    ProfileDocument profile = SampleProfile();

    FromText(R"({"Units":[{"Id":40}],"Boxs":[]})", profile);

    ASSERT_EQ(profile.Units.size(), 1u);
    // A list element starts from a fresh record, not from the old first element.
    EXPECT_EQ(profile.Units[0], (UnitState{{ItemId{-1}, EItemType::Unit, 40}, false, 0}));
    EXPECT_TRUE(profile.Boxs.empty());
}

TEST(JsonRecordTest, NestedRecordIsFilledInPlace) {
    struct Holder {
        UnitState Unit;
        std::optional<UnitState> Spare;
        static constexpr auto JsonFields() {
            return json::Fields(json::Field("Unit", &Holder::Unit), json::Field("Spare", &Holder::Spare));
        }
    };
    Holder holder;
    holder.Unit.Id = 3;
    holder.Unit.Level = 6;
    // Spare already holds a record, so reading merges into it: Id becomes 5 and Level stays 2.
    holder.Spare = UnitState{};
    holder.Spare->Level = 2;

    FromText(R"({"Spare":{"Id":5},"Unit":{"Level":7}})", holder);

    EXPECT_EQ(holder.Unit.Id, 3);
    EXPECT_EQ(holder.Unit.Level, 7);
    ASSERT_TRUE(holder.Spare.has_value());
    EXPECT_EQ(holder.Spare->Id, 5);
    EXPECT_EQ(holder.Spare->Level, 2);

    Holder empty;
    // Here Spare is empty, so a record has to be created before it can be filled.
    FromText(R"({"Spare":{"Id":5}})", empty);
    ASSERT_TRUE(empty.Spare.has_value());
    EXPECT_EQ(empty.Spare->Id, 5);
}

TEST(JsonRecordTest, MembersAreFoundInAnyOrder) {
    UnitState unit;
    FromText(R"({"Level":3,"IsBoosted":true,"Id":2,"Type":2,"Uid":{"_value":1}})", unit);

    EXPECT_EQ(unit, (UnitState{{ItemId{1}, EItemType::Box, 2}, true, 3}));
}

// Numbers given as text

struct TextNumbers {
    // Starts at a value that none of the inputs below give, so a skipped read cannot pass for a
    // successful one.
    std::int32_t Count = -1;
    std::uint8_t Small = 0;
    float Ratio = 0.0f;
    EBoxType Box = EBoxType::Simple;
    std::vector<std::int64_t> Ids;
    // The one field without AcceptText; text is refused here even when it spells a valid number.
    std::int32_t Strict = -1;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Count", &TextNumbers::Count, json::AcceptText),
                            json::Field("Small", &TextNumbers::Small, json::AcceptText),
                            json::Field("Ratio", &TextNumbers::Ratio, json::AcceptText),
                            json::Field("Box", &TextNumbers::Box, json::AcceptText),
                            json::Field("Ids", &TextNumbers::Ids, json::AcceptText),
                            json::Field("Strict", &TextNumbers::Strict));
    }
};

TEST(JsonRecordTest, NumbersAsTextAreAcceptedWhereAsked) {
    TextNumbers record;

    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so the text
    // must be converted as an integer. On a list, AcceptText applies to the elements, and plain
    // numbers such as 4 may stand beside texts.
    FromText(R"({"Count":"-12","Small":"255","Ratio":"0.5","Box":"2","Ids":["9007199254740993",4]})", record);

    EXPECT_EQ(record.Count, -12);
    EXPECT_EQ(record.Small, 255);
    EXPECT_FLOAT_EQ(record.Ratio, 0.5f);
    EXPECT_EQ(record.Box, EBoxType::Gold);
    EXPECT_EQ(record.Ids, (std::vector<std::int64_t>{9007199254740993, 4}));
    // Still written as numbers.
    EXPECT_EQ(ToJson(record)["Count"], -12);
}

TEST(JsonRecordTest, BadNumberTextIsRefused) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // The whole text must be the number: spaces, trailing letters and exponents are refused for
    // integers. "256" already fails the 8-bit range of Small, whereas "9" fits the underlying type
    // of Box and fails only against the enum's range, hence the different wording.
    const Case cases[] = {
        {R"({"Strict":"12"})", "Strict: expected an integer, found a string"},
        {R"({"Count":" 12"})", "Count: text is not a whole number"},
        {R"({"Count":"12x"})", "Count: text is not a whole number"},
        {R"({"Count":"1e3"})", "Count: text is not a whole number"},
        {R"({"Count":""})", "Count: text is not a whole number"},
        {R"({"Small":"256"})", "Small: text is out of range (0 to 255)"},
        {R"({"Ratio":"fast"})", "Ratio: text is not a number"},
        {R"({"Ratio":"nan"})", "Ratio: text is not a number"},
        {R"({"Count":true})", "Count: expected an integer or a text holding one, found a boolean"},
        {R"({"Ids":["1","x"]})", "Ids[1]: text is not a whole number"},
        {R"({"Box":"9"})", "Box: value 9 is out of range (0 to 2)"},
    };
    for (const Case& c : cases) {
        // A fresh record per case, so nothing filled by an earlier one can leak in.
        TextNumbers record;
        try {
            FromText(c.Text, record);
            ADD_FAILURE() << "accepted " << c.Text;
        } catch (const JsonException& error) {
            EXPECT_STREQ(error.what(), c.Message) << c.Text;
        }
    }
}

// Wrong kinds and ranges name the member path

struct Board {
    std::vector<UnitState> Units;
    bool Flag = false;
    std::uint32_t Count = 0;
    float Speed = 0.0f;
    std::int64_t Long = 0;
    EBoxType Box = EBoxType::Simple;
    std::string Name;
    Amount Total;
    // Nested lists, so that a path can hold two indexes in a row, as in Grid[1][1].
    std::vector<std::vector<int>> Grid;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Units", &Board::Units), json::Field("Flag", &Board::Flag),
                            json::Field("Count", &Board::Count), json::Field("Speed", &Board::Speed),
                            json::Field("Long", &Board::Long), json::Field("Box", &Board::Box),
                            json::Field("Name", &Board::Name), json::Field("Total", &Board::Total),
                            json::Field("Grid", &Board::Grid));
    }
};

TEST(JsonRecordTest, WrongKindOrRangeNamesTheMemberPath) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Box is checked twice: 256 does not fit its 8-bit underlying type and reports 0 to 255, while
    // 3 fits but lies past Gold and reports 0 to 2. Long gets one more than the largest 64-bit
    // signed value. Speed gets 1e39, which is a finite double but exceeds the largest float, about
    // 3.4e38.
    const Case cases[] = {
        {R"([])", "expected an object, found an array"},
        {R"({"Units":{}})", "Units: expected an array, found an object"},
        {R"({"Units":[{},{},"unit"]})", "Units[2]: expected an object, found a string"},
        {R"({"Units":[{},{},{"Level":"abc"}]})", "Units[2].Level: expected an integer, found a string"},
        {R"({"Units":[{},{},{"Level":3000000000}]})",
         "Units[2].Level: value 3000000000 is out of range (-2147483648 to 2147483647)"},
        {R"({"Units":[{"Uid":{"_value":1.5}}]})", "Units[0].Uid._value: expected an integer, found a floating-point number"},
        {R"({"Flag":1})", "Flag: expected a boolean, found an integer"},
        {R"({"Count":-1})", "Count: value -1 is out of range (0 to 4294967295)"},
        {R"({"Count":4294967296})", "Count: value 4294967296 is out of range (0 to 4294967295)"},
        {R"({"Long":9223372036854775808})",
         "Long: value 9223372036854775808 is out of range (-9223372036854775808 to 9223372036854775807)"},
        {R"({"Speed":"1"})", "Speed: expected a number, found a string"},
        {R"({"Speed":1e39})", "Speed: value 1e+39 is out of range for a float"},
        {R"({"Box":256})", "Box: value 256 is out of range (0 to 255)"},
        {R"({"Box":3})", "Box: value 3 is out of range (0 to 2)"},
        {R"({"Units":[{"Type":2},{"Type":0}]})", "Units[1].Type: value 0 is out of range (1 to 2)"},
        {R"({"Name":5})", "Name: expected a string, found an integer"},
        {R"({"Total":12})", "Total: expected a decimal text, found an integer"},
        {R"({"Total":"12a"})", "Total: not a decimal amount"},
        {R"({"Grid":[[1],[2,"x"]]})", "Grid[1][1]: expected an integer, found a string"},
    };
    for (const Case& c : cases) {
        Board board;
        try {
            FromText(c.Text, board);
            ADD_FAILURE() << "accepted " << c.Text;
        } catch (const JsonException& error) {
            // rfind with position 0 tests for a prefix, so the message may continue after the
            // expected part.
            EXPECT_EQ(std::string(error.what()).rfind(c.Message, 0), 0u) << error.what();
        }
    }
}

TEST(JsonRecordTest, ReadErrorIsAFormatExceptionWithPathAndProblem) {
    Board board;
    try {
        FromText(R"({"Units":[{"Level":true}]})", board);
        FAIL() << "accepted a boolean level";
    } catch (const core::FormatException& error) {
        // Caught by reference to the base type, so code that handles only FormatException also
        // sees read errors, and the cast can still reach the path and the problem separately.
        const auto* jsonError = dynamic_cast<const JsonException*>(&error);
        ASSERT_NE(jsonError, nullptr);
        EXPECT_EQ(jsonError->Path(), "Units[0].Level");
        EXPECT_EQ(jsonError->Problem(), "expected an integer, found a boolean");
    }
}

TEST(JsonRecordTest, BadElementLeavesTheOldListWhole) {
    struct Holder {
        std::int32_t Before = 0;
        std::vector<UnitState> Units;
        std::int32_t After = 0;
        static constexpr auto JsonFields() {
            return json::Fields(json::Field("Before", &Holder::Before), json::Field("Units", &Holder::Units),
                                json::Field("After", &Holder::After));
        }
    };
    Holder holder;
    holder.Units.resize(2);
    holder.Units[0].Level = 8;

    // The text gives the members in the reverse of field order. Before is still filled first, then
    // Units fails at its second element, so After keeps 0 although its value stood first in the
    // text. The valid Level of 1 must not reach the old list, whose first element keeps 8.
    EXPECT_THROW(FromText(R"({"After":2,"Units":[{"Level":1},{"Level":"x"}],"Before":1})", holder), JsonException);

    // Members before the fault, in field order, are kept, as the reply readers expect.
    EXPECT_EQ(holder.Before, 1);
    EXPECT_EQ(holder.After, 0);
    ASSERT_EQ(holder.Units.size(), 2u);
    EXPECT_EQ(holder.Units[0].Level, 8);
}

TEST(JsonRecordTest, LargestFloatAndWholeFloatsReadBack) {
    Board board;
    // Read as a double, this text lies slightly above FLT_MAX and only rounds to it, so a plain
    // "greater than FLT_MAX" check would refuse the form in which the largest float is written.
    FromText(R"({"Speed":3.4028235e+38})", board);
    EXPECT_EQ(board.Speed, FLT_MAX);

    // A number without a fraction is an integer in the JSON tree, yet a float field must take it.
    FromText(R"({"Speed":-2})", board);
    EXPECT_EQ(board.Speed, -2.0f);
}

}  // namespace
}  // namespace tindrel::testing
