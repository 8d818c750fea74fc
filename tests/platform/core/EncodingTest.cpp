/*
 * Checks Base64 and percent encoding in both directions through tables of text pairs, then checks
 * the input each decoder tolerates or refuses with a FormatException.
 */
#include "platform/core/Base64.h"
#include "platform/core/PercentEncoding.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"

using namespace tindrel::core;

TEST(Base64, EncodesAndDecodesBack) {
    struct Row {
        std::string Bytes;
        const char* Text;
    };
    // "f" is 01100110; its bits split into 011001 and 10 padded to 100000, which are 25 and 32, or
    // "Zg", and "==" fills the group of four. The last row passes a length because its final byte
    // is zero.
    const Row rows[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"p\u00e4ssw\u00f6rd", "cMOkc3N3w7ZyZA=="},
        {"&=+# ", "Jj0rIyA="},
        {"\u043f\u0430\u0440\u043e\u043b\u044c\U0001F600", "0L/QsNGA0L7Qu9GM8J+YgA=="},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Base64Encode(row.Bytes), row.Text) << row.Text;
        EXPECT_EQ(Base64Decode(row.Text), row.Bytes) << row.Text;
    }
    // Whitespace is skipped, even between padding signs.
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(Base64Decode(" Zg = = "), "f");
}

// Padding must be exact and final, and the URL alphabet's '-' and '_' are refused.
TEST(Base64, RefusesBadText) {
    for (const char* text : {"Zg=", "Z", "Zg=a", "Z===", "====", "Zg==Zg==", "Zm9v!", "Zm-v", "Zm_v", "=Zm9"})
        EXPECT_THROW(Base64Decode(text), FormatException) << text;
}

// Escaping works on UTF-8 bytes, so one accented letter becomes two escapes.
TEST(PercentEncoding, EncodesAllButUnreserved) {
    struct Row {
        const char* Text;
        const char* Encoded;
    };
    const Row rows[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d+e#f", "a%20b%26c%3Dd%2Be%23f"},
        {"/?:@!$'()*,;%", "%2F%3F%3A%40%21%24%27%28%29%2A%2C%3B%25"},
        {"{\"Nick\":\"a&b\"}", "%7B%22Nick%22%3A%22a%26b%22%7D"},
        {"\u00e9", "%C3%A9"},
        {"\U0001F600", "%F0%9F%98%80"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(PercentEncode(row.Text), row.Encoded) << row.Text;
        EXPECT_EQ(PercentDecode(row.Encoded), row.Text) << row.Encoded;
    }
}

TEST(PercentEncoding, DecodesFormValues) {
    // Encoding writes a space as %20, but decoding also accepts the form style '+'.
    EXPECT_EQ(PercentDecode("a+b"), "a b");
    EXPECT_EQ(PercentDecode("%2b%2B"), "++");
    EXPECT_EQ(PercentDecode("%c3%a9"), "\u00e9");
    EXPECT_EQ(PercentDecode("100%25"), "100%");
    for (const char* text : {"%", "%4", "%G1", "abc%zz", "%%41"})
        EXPECT_THROW(PercentDecode(text), FormatException) << text;
}
