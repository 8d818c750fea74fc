/*
 * Converts the value types to and from JSON through one Codec specialisation each, so a record
 * that lists its fields needs no conversion code for them. Write builds a new node; Read checks
 * the node's kind first and reports a mismatch through the ReadContext. The specialisations must
 * be visible wherever such a record is converted, so headers of records holding these types
 * include this one.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <utility>

#include "foundation/currency/CurrencyStringVo.h"
#include "foundation/currency/ECurrencyType.h"
#include "foundation/currency/Uid.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/numbers/BigIntegerText.h"
#include "foundation/numbers/StoredDecimalCount.h"
#include "platform/json/Codec.h"

// JSON forms of the foundation's value types, for every record that holds them:
//  - Uid: an object with the single member "_value";
//  - an arbitrary-size integer: its decimal text;
//  - BigDecimal: its stored form, the mantissa text "bigInt" and "decimalCount";
//    an empty or missing "bigInt" reads as 0, a count beyond
//    MaxStoredDecimalCount is refused;
//  - CurrencyStringVo: "Type" (integer) and "Value" (text).
namespace tindrel::json {

template <>
struct Codec<Uid> {
    static Json Write(const Uid& uid) {
        Json out = Json::object();
        out["_value"] = static_cast<int32_t>(uid);
        return out;
    }

    static void Read(const Json& node, Uid& target, ReadContext& context) {
        if (!node.is_object()) context.FailKind("an object", node);
        // Starts from the target's current value, so a member that ReadMember leaves untouched
        // keeps it.
        auto value = static_cast<int32_t>(target);
        ReadMember(node, "_value", value, context);
        target = Uid(value);
    }
};

template <>
struct Codec<mpz_class> {
    static Json Write(const mpz_class& value) { return ToDecimalString(value); }

    static void Read(const Json& node, mpz_class& target, ReadContext& context) {
        // Write produces only text, but Read also takes a JSON integer. A fractional number such
        // as 1.5 is neither and is refused.
        if (node.is_number_integer()) {
            // The unsigned branch keeps values above the signed range: with a 64-bit long,
            // 18446744073709551615 fits unsigned long but not long.
            target = node.is_number_unsigned() ? mpz_class(node.get<unsigned long>()) : mpz_class(node.get<long>());
            return;
        }
        if (!node.is_string()) context.FailKind("a decimal text", node);
        // Parsed into a local, so a text that fails to parse does not touch the target.
        mpz_class value;
        if (!TryParseBigInteger(node.get_ref<const std::string&>(), value)) context.Fail("text is not a whole number");
        target = std::move(value);
    }
};

template <>
struct Codec<BigDecimal> {
    static Json Write(const BigDecimal& value) {
        Json out = Json::object();
        out["bigInt"] = ToDecimalString(value.Mantissa());
        out["decimalCount"] = value.DecimalCount();
        return out;
    }

    static void Read(const Json& node, BigDecimal& target, ReadContext& context) {
        if (!node.is_object()) context.FailKind("an object", node);
        std::string text;
        int32_t decimals = target.DecimalCount();
        ReadMember(node, "bigInt", text, context);
        ReadMember(node, "decimalCount", decimals, context);
        mpz_class mantissa;
        // An empty text skips parsing and leaves the mantissa at its default 0: "bigInt" "" with
        // "decimalCount" 3 gives mantissa 0 and count 3.
        if (!text.empty() && !TryParseBigInteger(text, mantissa)) {
            // The scope stays alive until Fail runs, so the failure is reported for this member
            // rather than the whole object.
            auto scope = context.EnterMember("bigInt");
            context.Fail("text is not a whole number");
        }
        if (!IsStoredDecimalCountValid(decimals)) {
            auto scope = context.EnterMember("decimalCount");
            context.Fail(std::string("decimal count ")
                             .append(std::to_string(decimals))
                             .append(" is out of range (0 to ")
                             .append(std::to_string(MaxStoredDecimalCount))
                             .append(")"));
        }
        // Reached only with both members accepted, so the target never gets a new mantissa with an
        // old count.
        target = BigDecimal(std::move(mantissa), decimals);
    }
};

template <>
struct Codec<CurrencyStringVo> {
    static Json Write(const CurrencyStringVo& price) {
        Json out = Json::object();
        out["Type"] = static_cast<int32_t>(price.Type);
        out["Value"] = price.Value;
        return out;
    }

    static void Read(const Json& node, CurrencyStringVo& target, ReadContext& context) {
        if (!node.is_object()) context.FailKind("an object", node);
        ReadMember(node, "Type", target.Type, context);
        // The value is kept as text without a number check; ItemVo::GetPrice parses it when the
        // price is asked for.
        ReadMember(node, "Value", target.Value, context);
    }
};

}  // namespace tindrel::json
