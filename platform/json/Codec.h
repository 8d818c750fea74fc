#pragma once

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>

#include "platform/json/EnumRange.h"
#include "platform/json/Fields.h"
#include "platform/json/FloatText.h"
#include "platform/json/Json.h"
#include "platform/json/ReadContext.h"

// Writing values to the tree and filling values from it.
//
// Built in: bool; integers and enumerations (enumerations as their integer
// value), range-checked on reading (an enumeration against its EnumRange);
// float and double (floats in their shortest form); std::string; Json itself
// (a raw sub-tree); records (JsonFields());
// sequence containers (std::vector, std::list, std::deque, ...) as arrays;
// std::optional, whose member is left out when empty.
//
// Reading overwrites: a member that is absent or null keeps its value, members
// the record does not list are ignored, a nested record present in the text is
// filled in place, and a list present in the text replaces the whole list.
//
// Hooks: a record may have `void OnAfterRead()`, run once its members are read
// (nested records first, so a parent's hook sees restored children), and
// `void OnBeforeWrite()`, run before its members are written. The writer runs
// OnBeforeWrite on a copy, so writing never changes the caller's record; a
// parent's hook runs before its children's. A derived record's hook hides its
// base's, so it calls the base's hook itself when both have one.
namespace tindrel::json {

// The customisation point for types that are neither records nor built in
// (big integers, decimals, currencies): specialise it in a higher layer with
//
//     static Json Write(const T& value);
//     static void Read(const Json& node, T& target, ReadContext& context);
//
// Read never sees null (null reads as absent) and reports a bad value with
// context.Fail or context.FailKind so the message names the member.
template <class T>
struct Codec {};

template <class T>
Json WriteValue(const T& value);

template <class T>
void ReadValue(const Json& node, T& target, ReadContext& context);

// For codecs and migrations: fills target from node's member `name` when the
// member is present and not null; a node that is not an object has no members.
template <class T>
void ReadMember(const Json& node, std::string_view name, T& target, ReadContext& context,
                FieldOptions options = FieldOptions::None);

namespace detail {

template <class>
inline constexpr bool AlwaysFalse = false;

template <class T>
concept HasCodec = requires(const T& value, const Json& node, T& target, ReadContext& context) {
    { Codec<T>::Write(value) } -> std::convertible_to<Json>;
    Codec<T>::Read(node, target, context);
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept Sequence = !std::is_same_v<T, std::string> && std::default_initializable<typename T::value_type> &&
                   requires(T& container, typename T::value_type item) {
                       container.begin();
                       container.end();
                       container.push_back(std::move(item));
                   };

template <class T>
concept HasEnumRange = requires {
    { EnumRange<T>::First } -> std::convertible_to<T>;
    { EnumRange<T>::Last } -> std::convertible_to<T>;
};

template <class T>
concept HasAfterRead = requires(T& record) { record.OnAfterRead(); };

template <class T>
concept HasBeforeWrite = requires(T& record) { record.OnBeforeWrite(); };

// The member itself (null included), or nullptr when absent: one pass.
inline const Json* FindMember(const Json::object_t& members, std::string_view name) {
    for (const auto& member : members) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

// Joins message pieces by appending (g++ 12 misreports "literal" + string at -O3).
inline std::string Concat(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text.append(piece);
    return text;
}

template <class T>
std::string RangeText() {
    if constexpr (std::is_signed_v<T>) {
        return Concat({"(", std::to_string(static_cast<std::int64_t>(std::numeric_limits<T>::min())), " to ",
                       std::to_string(static_cast<std::int64_t>(std::numeric_limits<T>::max())), ")"});
    } else {
        return Concat({"(0 to ", std::to_string(static_cast<std::uint64_t>(std::numeric_limits<T>::max())), ")"});
    }
}

template <class T, class Source>
[[noreturn]] void FailRange(Source value, const ReadContext& context) {
    context.Fail(Concat({"value ", std::to_string(value), " is out of range ", RangeText<T>()}));
}

template <class T>
void ReadInteger(const Json& node, T& target, const ReadContext& context) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    if (node.is_number_unsigned()) {
        auto value = node.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) FailRange<T>(value, context);
        target = static_cast<T>(value);
    } else if (node.is_number_integer()) {
        auto value = node.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                value > static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
                FailRange<T>(value, context);
            }
        } else {
            if (value < 0 || static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                FailRange<T>(value, context);
            }
        }
        target = static_cast<T>(value);
    } else if (node.is_string() && context.AcceptsText()) {
        const std::string& text = node.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        T value{};
        auto result = std::from_chars(text.data(), end, value);
        if (result.ec == std::errc::result_out_of_range) context.Fail(Concat({"text is out of range ", RangeText<T>()}));
        if (result.ec != std::errc() || result.ptr != end) context.Fail("text is not a whole number");
        target = value;
    } else {
        context.FailKind(context.AcceptsText() ? "an integer or a text holding one" : "an integer", node);
    }
}

template <class T>
void ReadFloating(const Json& node, T& target, const ReadContext& context) {
    double value = 0.0;
    if (node.is_number()) {
        value = node.get<double>();
    } else if (node.is_string() && context.AcceptsText()) {
        const std::string& text = node.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        auto result = std::from_chars(text.data(), end, value);
        if (result.ec == std::errc::result_out_of_range) context.Fail("text is out of range for a number");
        if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) context.Fail("text is not a number");
    } else {
        context.FailKind(context.AcceptsText() ? "a number or a text holding one" : "a number", node);
    }
    if constexpr (std::is_same_v<T, float>) {
        // Beyond the largest float plus half its step a double rounds to infinity.
        static const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
        if (std::fabs(value) >= limit) {
            char text[32];
            auto written = std::to_chars(text, text + sizeof(text), value);
            context.Fail(Concat({"value ", std::string_view(text, static_cast<std::size_t>(written.ptr - text)), " is out of range for a float"}));
        }
    }
    target = static_cast<T>(value);
}

template <class T>
Json WriteFields(const T& record) {
    static_assert(NamesAreUnique<T>(), "two members of this record share a JSON name");
    Json out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(FieldCount<T>());
    auto write = [&](const auto& field) {
        const auto& member = record.*(field.Pointer);
        using Member = std::remove_cvref_t<decltype(member)>;
        // The names are checked unique above, so the members are appended
        // without the map's own duplicate search.
        if constexpr (IsOptional<Member>::value) {
            if (member.has_value()) members.emplace_back(std::string(field.Name), WriteValue(*member));
        } else {
            members.emplace_back(std::string(field.Name), WriteValue(member));
        }
    };
    ForEachField<T>(write);
    return out;
}

template <class T>
Json WriteRecord(const T& record) {
    if constexpr (HasBeforeWrite<T>) {
        static_assert(std::is_copy_constructible_v<T>, "a record with OnBeforeWrite must be copyable");
        T copy(record);
        copy.OnBeforeWrite();
        return WriteFields(copy);
    } else {
        return WriteFields(record);
    }
}

template <class T>
void RunAfterRead(T& record, const ReadContext& context) {
    try {
        record.OnAfterRead();
    } catch (const std::exception& error) {
        // The original error stays reachable through std::rethrow_if_nested.
        context.FailNested(error.what());
    }
}

template <class T>
void ReadRecord(const Json& node, T& record, ReadContext& context) {
    static_assert(NamesAreUnique<T>(), "two members of this record share a JSON name");
    if (!node.is_object()) context.FailKind("an object", node);
    // One pass over the members finds each one's field, so a text with many
    // members the record does not list costs no search per field.
    constexpr std::size_t count = FieldCount<T>();
    std::array<const Json*, count> found{};
    std::size_t expected = 0;
    for (const auto& member : node.get_ref<const Json::object_t&>()) {
        const std::size_t field = FieldPosition<T>(member.first, expected);
        if (field == count) continue;
        if (found[field] == nullptr) found[field] = &member.second;
        expected = field + 1;
    }
    std::size_t position = 0;
    auto read = [&](const auto& field) {
        const Json* value = found[position++];
        if (value == nullptr || value->is_null()) return;
        auto scope = context.EnterMember(field.Name, field.Options);
        ReadValue(*value, record.*(field.Pointer), context);
    };
    ForEachField<T>(read);
    if constexpr (HasAfterRead<T>) RunAfterRead(record, context);
}

template <class T>
void ReadSequence(const Json& node, T& target, ReadContext& context) {
    if (!node.is_array()) context.FailKind("an array", node);
    // Built aside and swapped in, so a bad element leaves the old list whole.
    T fresh;
    if constexpr (requires { fresh.reserve(std::size_t{}); }) fresh.reserve(node.size());
    std::size_t index = 0;
    for (const Json& element : node) {
        typename T::value_type item{};
        {
            auto scope = context.EnterElement(index);
            ReadValue(element, item, context);
        }
        fresh.push_back(std::move(item));
        ++index;
    }
    target = std::move(fresh);
}

}  // namespace detail

template <class T>
Json WriteValue(const T& value) {
    if constexpr (detail::HasCodec<T>) {
        return Codec<T>::Write(value);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value.has_value() ? WriteValue(*value) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteValue(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return Json(ShortestDouble(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (JsonRecord<T>) {
        return detail::WriteRecord(value);
    } else if constexpr (detail::Sequence<T>) {
        Json out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        for (const auto& element : value) elements.push_back(WriteValue(element));
        return out;
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "no JSON form for this type: give it JsonFields() or specialise json::Codec");
    }
}

template <class T>
void ReadValue(const Json& node, T& target, ReadContext& context) {
    if (node.is_null()) return;
    if constexpr (detail::HasCodec<T>) {
        Codec<T>::Read(node, target, context);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!target.has_value()) target.emplace();
        ReadValue(node, *target, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) context.FailKind("a boolean", node);
        target = node.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(detail::HasEnumRange<T>, "an enumeration read from JSON needs json::EnumRange beside it");
        using Raw = std::underlying_type_t<T>;
        constexpr auto first = static_cast<Raw>(EnumRange<T>::First);
        constexpr auto last = static_cast<Raw>(EnumRange<T>::Last);
        static_assert(first <= last);
        auto raw = static_cast<Raw>(target);
        detail::ReadInteger(node, raw, context);
        if (raw < first || raw > last) {
            context.Fail(detail::Concat({"value ", std::to_string(raw), " is out of range (", std::to_string(first),
                                         " to ", std::to_string(last), ")"}));
        }
        if constexpr (requires { { EnumRange<T>::Has(T{}) } -> std::same_as<bool>; }) {
            if (!EnumRange<T>::Has(static_cast<T>(raw))) {
                context.Fail(detail::Concat({"value ", std::to_string(raw), " is not in use"}));
            }
        }
        target = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        detail::ReadInteger(node, target, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::ReadFloating(node, target, context);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) context.FailKind("a string", node);
        target = node.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, Json>) {
        target = node;
    } else if constexpr (JsonRecord<T>) {
        detail::ReadRecord(node, target, context);
    } else if constexpr (detail::Sequence<T>) {
        detail::ReadSequence(node, target, context);
    } else {
        static_assert(detail::AlwaysFalse<T>,
                      "no JSON form for this type: give it JsonFields() or specialise json::Codec");
    }
}

template <class T>
void ReadMember(const Json& node, std::string_view name, T& target, ReadContext& context, FieldOptions options) {
    if (!node.is_object()) return;
    const Json* value = detail::FindMember(node.get_ref<const Json::object_t&>(), name);
    if (value == nullptr || value->is_null()) return;
    auto scope = context.EnterMember(name, options);
    ReadValue(*value, target, context);
}

}  // namespace tindrel::json
