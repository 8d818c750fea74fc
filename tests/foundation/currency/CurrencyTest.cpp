/*
 * Checks typed amounts of unlimited size: arithmetic, comparison, saving and reading back, and
 * turning configured price text into an amount. Operators work on two amounts of one type and
 * throw when the types differ. The saved form holds the type and the decimal text, so large values
 * survive the round trip. Reading is strict about the text and changes the target only when the
 * whole record is good.
 */
#include "foundation/currency/Currency.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/currency/CurrencyStringVo.h"
#include "foundation/numbers/BigIntegerText.h"
#include "platform/core/Exceptions.h"

namespace tindrel {
namespace {

using Serialization::Models::CurrencyState;

// Amounts are given as text so that tests can go beyond 64 bits, where an integer literal would
// not fit.
Currency Soft(const char* amount) { return Currency(ECurrencyType::Soft, mpz_class(amount)); }
Currency Hard(const char* amount) { return Currency(ECurrencyType::Hard, mpz_class(amount)); }

// Only core::Exception is caught here. An exception of another kind leaves the helper and fails
// the running test, so the exception type is checked along with the message.
template <typename F>
void ExpectMessage(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "expected \"" << message << "\"";
    } catch (const core::Exception& e) {
        EXPECT_STREQ(e.what(), message.c_str());
    }
}

TEST(CurrencyTest, EveryOperatorAndComparisonRefusesMixedTypes) {
    using Op = std::function<void(const Currency&, const Currency&)>;
    // The results are cast to void because only the throw matters; a comparison that merely
    // returned false would reach the failure line in ExpectMessage.
    const std::pair<const char*, Op> ops[] = {
        {"+", [](const Currency& a, const Currency& b) { (void)(a + b); }},
        {"-", [](const Currency& a, const Currency& b) { (void)(a - b); }},
        {"==", [](const Currency& a, const Currency& b) { (void)(a == b); }},
        {"!=", [](const Currency& a, const Currency& b) { (void)(a != b); }},
        {"<", [](const Currency& a, const Currency& b) { (void)(a < b); }},
        {"<=", [](const Currency& a, const Currency& b) { (void)(a <= b); }},
        {">", [](const Currency& a, const Currency& b) { (void)(a > b); }},
        {">=", [](const Currency& a, const Currency& b) { (void)(a >= b); }},
    };
    // The amounts within a pair are equal, so nothing but the type can cause the refusal. The zero
    // pair shows that an amount of nothing is no exception.
    const Currency pairs[][2] = {
        {Soft("5"), Hard("5")},
        {Hard("5"), Soft("5")},
        {Currency(ECurrencyType::Ads, 0), Currency(ECurrencyType::Science, 0)},
    };
    for (const auto& [name, op] : ops) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(name);
            ExpectMessage([&] { op(pair[0], pair[1]); }, "[Currency] Currency types do not match!");
        }
    }
}

TEST(CurrencyTest, ArithmeticKeepsTheType) {
    struct Case {
        const char* name;
        Currency result;
        ECurrencyType type;
        const char* amount;
    };
    // Subtraction may go below zero: 3 - 5 gives -2 and keeps its type. The sum starts at the
    // largest unsigned 64-bit value, where adding 1 would wrap to 0 in a fixed-size integer.
    const Case cases[] = {
        {"3 - 5", Soft("3") - Soft("5"), ECurrencyType::Soft, "-2"},
        {"10 - 25", Hard("10") - Hard("25"), ECurrencyType::Hard, "-15"},
        {"sum beyond 64 bits", Soft("18446744073709551615") + Soft("1"), ECurrencyType::Soft, "18446744073709551616"},
        {"7 * 0", Hard("7") * 0, ECurrencyType::Hard, "0"},
        {"7 * 3", Hard("7") * 3, ECurrencyType::Hard, "21"},
        {"large * max int", Soft("100000000000000000000") * 2147483647, ECurrencyType::Soft,
         "214748364700000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.Type, c.type) << c.name;
        EXPECT_EQ(c.result.Value.get_str(), c.amount) << c.name;
    }
    // A negative factor is refused even though a difference may be negative; a factor of 0 is
    // accepted above.
    ExpectMessage([] { (void)(Hard("7") * -1); }, "[Currency] Currency can not be negative!");
}

TEST(CurrencyTest, ComparisonsOfOneTypeCompareAmounts) {
    EXPECT_TRUE(Soft("5") == Soft("5"));
    EXPECT_FALSE(Soft("5") != Soft("5"));
    EXPECT_TRUE(Soft("-1") < Soft("0"));
    // Amounts compare as numbers, not as text: the left one has 21 digits and the right one 20,
    // but as text "1..." would sort before "9...".
    EXPECT_TRUE(Soft("100000000000000000000") > Soft("99999999999999999999"));
    EXPECT_TRUE(Soft("5") <= Soft("5"));
    EXPECT_TRUE(Soft("5") >= Soft("5"));
    EXPECT_FALSE(Soft("4") >= Soft("5"));
}

TEST(CurrencyTest, SerializeRoundTripsTwentyDigits) {
    const Currency amount = Soft("98765432109876543210");
    const CurrencyState state = amount.Serialize();
    // Fixes the number behind Soft at 0, so reordering the enum values fails here.
    EXPECT_EQ(static_cast<int32_t>(state.Type), 0);
    EXPECT_EQ(state.Value, "98765432109876543210");

    // Starts with another type and amount, so the checks below pass only if Deserialize replaces
    // both.
    Currency restored(ECurrencyType::Hard, 1);
    restored.Deserialize(state);
    EXPECT_EQ(restored.Type, ECurrencyType::Soft);
    EXPECT_TRUE(restored == amount);

    EXPECT_EQ(Hard("-15").Serialize().Value, "-15");
    EXPECT_EQ(Currency(ECurrencyType::Science, 0).Serialize().Value, "0");
    EXPECT_EQ(Currency(ECurrencyType::Science, 0).Serialize().Type, ECurrencyType::Science);
}

TEST(CurrencyTest, DeserializeAcceptsIntegerTextOnly) {
    struct Accepted {
        const char* text;
        const char* amount;
    };
    // Outer white space, a leading plus and leading zeros are accepted but not kept: " 42 "
    // becomes 42 and "007" becomes 7. Minus zero comes back as plain "0".
    const Accepted accepted[] = {
        {"42", "42"}, {" 42 ", "42"}, {"+7", "7"}, {"-0", "0"}, {"007", "7"}, {"\t-15\n", "-15"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const Accepted& c : accepted) {
        Currency currency;
        currency.Deserialize(CurrencyState{ECurrencyType::Hard, c.text});
        EXPECT_EQ(currency.Value.get_str(), c.amount) << '"' << c.text << '"';
        EXPECT_EQ(currency.Type, ECurrencyType::Hard);
    }

    // Refused are empty or blank text, a sign without digits, doubled or trailing signs, inner
    // spaces, exponents, hex, decimal points, group separators and digits outside ASCII.
    const char* refused[] = {"", " ", "-", "+", "1 2", "1e3", "0x1F", "12.0", "--1", "+-1", "1,000", "١٢", "5-"};
    for (const char* text : refused) {
        // The old value differs from the record in type and amount. Setting the type before
        // parsing the text would leave Hard behind after the throw.
        Currency currency = Soft("9");
        EXPECT_THROW(currency.Deserialize(CurrencyState{ECurrencyType::Hard, text}), core::FormatException)
            << '"' << text << '"';
        // A refused record changes nothing, not even the type.
        EXPECT_EQ(currency.Type, ECurrencyType::Soft) << '"' << text << '"';
        EXPECT_EQ(currency.Value, 9) << '"' << text << '"';
    }
}

TEST(CurrencyTest, ConfiguredPriceTextBecomesAnAmount) {
    const CurrencyStringVo price(ECurrencyType::Hard, "250");
    EXPECT_EQ(price.Type, ECurrencyType::Hard);
    // The configured price stays text until it is parsed here, so "2.5" below can be stored and
    // fails only in the parse.
    const Currency currency(price.Type, ParseBigInteger(price.Value));
    EXPECT_TRUE(currency == Hard("250"));
    EXPECT_THROW(ParseBigInteger(CurrencyStringVo(ECurrencyType::Soft, "2.5").Value), core::FormatException);
}

}  // namespace
}  // namespace tindrel
