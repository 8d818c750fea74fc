/*
 * Runs localbackend::RawMember over a table of JSON texts and compares the slice it returns with
 * the exact characters expected. Comparing text rather than parsed values shows that inner
 * spacing, escapes and long numbers come back unchanged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "local-backend/protocol/JsonMember.h"

namespace tindrel::testing {
namespace {

TEST(JsonMemberTest, GivesAMembersTextAsItStands) {
    struct Case {
        const char* Name;
        std::string Object;
        std::optional<std::string> Data;
    };
    const Case cases[] = {
        {"an object", R"({"Token":"t","Data":{"a":1}})", R"({"a":1})"},
        {"white space kept inside, trimmed outside", "{ \"Data\" :\n [ 1 , 2 ] \n}", "[ 1 , 2 ]"},
        {"brackets and quotes inside strings", R"({"x":"{[","Data":{"s":"}]\"{"},"y":1})", R"({"s":"}]\"{"})"},
        {"a large integer", R"({"Data":123456789012345678901234567890})", "123456789012345678901234567890"},
        {"the last of repeated members", R"({"Data":1,"Data":[true]})", "[true]"},
        {"a key written with an escape", R"({"D\u0061ta":null})", "null"},
        {"a nested member of the name is not it", R"({"x":{"Data":1}})", std::nullopt},
        {"absent", R"({"data":1})", std::nullopt},
        {"not an object", R"([{"Data":1}])", std::nullopt},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        std::optional<std::string_view> found = localbackend::RawMember(test.Object, "Data");
        ASSERT_EQ(found.has_value(), test.Data.has_value());
        // The assertion above ends the test when just one side holds a value, so here both do or
        // neither does. The view is copied into a string for the comparison; the text it was taken
        // from lives in the case table, which outlasts the loop.
        if (found) {
            EXPECT_EQ(std::string(*found), *test.Data);
        }
    }
}

}  // namespace
}  // namespace tindrel::testing
