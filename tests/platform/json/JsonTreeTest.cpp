/*
 * Tests the functions that work on a JSON tree without a full record, as needed to upgrade a
 * document before it is read. The getters give zero or an empty string for a missing member but
 * throw for one of the wrong kind. Members can be read into records, removed and set in place, and
 * the result is compared as text. The last test checks that parse errors do not repeat the input.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/json/JsonException.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonTree.h"
#include "tests/platform/json/TestRecords.h"

namespace tindrel::testing {
namespace {

using namespace json;

TEST(JsonTreeTest, VersionReadsZeroWhenAbsentNullOrNotAnObject) {
    EXPECT_EQ(GetInt(Parse(R"({"__version":3,"Units":[]})"), "__version"), 3);
    EXPECT_EQ(GetInt(Parse(R"({"Units":[]})"), "__version"), 0);
    EXPECT_EQ(GetInt(Parse(R"({"__version":null})"), "__version"), 0);
    EXPECT_EQ(GetInt(Parse("{}"), "__version"), 0);
    // An array has no members, so the lookup counts as absent, not as an error.
    EXPECT_EQ(GetInt(Parse("[1]"), "__version"), 0);
}

TEST(JsonTreeTest, MemberOfTheWrongKindIsAnErrorNamingIt) {
    const Json document = Parse(R"({"__version":"3","Big":4294967296,"Name":7})");

    EXPECT_THROW(
        {
            try {
                GetInt(document, "__version");
            } catch (const JsonException& error) {
                EXPECT_STREQ(error.what(), "__version: expected an integer, found a string");
                // Thrown again so that the surrounding EXPECT_THROW still sees the exception after
                // its message was checked.
                throw;
            }
        },
        JsonException);
    // 4294967296 is 2^32: too large for GetInt, but GetLong returns it.
    EXPECT_THROW(GetInt(document, "Big"), JsonException);
    EXPECT_EQ(GetLong(document, "Big"), 4294967296);
    EXPECT_THROW(GetString(document, "Name"), JsonException);
    EXPECT_EQ(GetString(document, "Missing"), "");
}

TEST(JsonTreeTest, MigrationCanReadChangeAndWriteATree) {
    Json document = Parse(R"({"__version":2,"Units":[{"Id":4}],"Auras":[1],"Level":3})");

    std::vector<UnitState> units;
    ReadMember(document, "Units", units);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].Id, 4);

    EXPECT_TRUE(RemoveMember(document, "Auras"));
    // The return value tells whether there was anything to remove.
    EXPECT_FALSE(RemoveMember(document, "Auras"));
    SetMember(document, "__version", 3);
    SetMember(document, "Boxs", std::vector<BoxState>{});
    CurrencyState science{3, {0}};
    SetMember(document, "Science", science);

    // A replaced member keeps its place; new members go to the end.
    EXPECT_EQ(Dump(document),
              R"({"__version":3,"Units":[{"Id":4}],"Level":3,"Boxs":[],"Science":{"Type":3,"Value":"0"}})");
    EXPECT_TRUE(HasMember(document, "Boxs"));
    ASSERT_NE(FindMember(document, "Level"), nullptr);
    EXPECT_EQ(*FindMember(document, "Level"), 3);
}

TEST(JsonTreeTest, SettingAMemberOfANonObjectFails) {
    // A default Json is null, and setting a member turns it into an object. The array below is
    // refused instead of being replaced.
    Json empty;
    SetMember(empty, "a", 1);
    EXPECT_EQ(Dump(empty), R"({"a":1})");

    Json list = Json::array();
    EXPECT_THROW(SetMember(list, "a", 1), JsonException);
}

TEST(JsonTreeTest, BadTextIsAnInvalidJsonErrorThatDoesNotQuoteTheText) {
    // Covers empty input, a page that is not JSON, a string cut off before its end, invalid UTF-8
    // and content after a complete value.
    const char* texts[] = {"", "<html>503</html>", R"({"Token":"secret-token-value)", "{\"a\":\"\xff\"}", "{} x"};
    for (const char* text : texts) {
        try {
            Parse(text);
            ADD_FAILURE() << "parsed " << text;
        } catch (const JsonException& error) {
            const std::string message = error.what();
            // Only the position is reported, since the text may hold private values such as the
            // token above.
            EXPECT_EQ(message.rfind("Invalid JSON: parse error at line 1, column ", 0), 0u) << message;
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
            EXPECT_EQ(message.find("html"), std::string::npos) << message;
        }
    }

    UnitState unit;
    EXPECT_THROW(FromText("{\"Id\":", unit), JsonException);
}

}  // namespace
}  // namespace tindrel::testing
