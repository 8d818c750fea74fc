#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>

// How a record lists its JSON members. Each record says it once, in a static
// function, in declaration order with its base record first:
//
//     struct UnitState : ItemState {
//         bool IsBoosted = false;
//         static constexpr auto JsonFields() {
//             return json::Fields(json::Base<ItemState>(),
//                                 json::Field("IsBoosted", &UnitState::IsBoosted));
//         }
//     };
//
// The names are the JSON keys, matched exactly. Private members may be listed
// too: the member pointer is taken inside the record, where it is accessible.
namespace tindrel::json {

enum class FieldOptions : unsigned {
    None = 0,
    // The member also accepts a number written as JSON text ("12", "0.5").
    AcceptText = 1u << 0,
};

constexpr FieldOptions operator|(FieldOptions a, FieldOptions b) {
    return static_cast<FieldOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool HasOption(FieldOptions set, FieldOptions option) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

inline constexpr FieldOptions AcceptText = FieldOptions::AcceptText;

template <class Owner, class Member>
struct FieldInfo {
    static_assert(!std::is_function_v<Member>, "json::Field takes a data member, not a member function");

    using OwnerType = Owner;
    using MemberType = Member;

    std::string_view Name;
    Member Owner::*Pointer;
    FieldOptions Options;
};

template <class Record>
struct BaseInfo {
    using Type = Record;
};

template <class... Entries>
struct FieldList {
    std::tuple<Entries...> Items;
};

template <class Owner, class Member>
constexpr FieldInfo<Owner, Member> Field(std::string_view name, Member Owner::*pointer,
                                         FieldOptions options = FieldOptions::None) {
    return FieldInfo<Owner, Member>{name, pointer, options};
}

// The base record whose members are written first; give it as the first entry.
template <class Record>
constexpr BaseInfo<Record> Base() {
    return {};
}

namespace detail {

template <class T>
struct IsBaseInfo : std::false_type {};
template <class T>
struct IsBaseInfo<BaseInfo<T>> : std::true_type {};

template <class First, class... Rest>
constexpr bool BaseOnlyFirst() {
    return !(IsBaseInfo<Rest>::value || ...);
}

}  // namespace detail

template <class... Entries>
constexpr FieldList<Entries...> Fields(Entries... entries) {
    if constexpr (sizeof...(Entries) > 0) {
        static_assert(detail::BaseOnlyFirst<Entries...>(),
                      "json::Base must be the first entry: a base record's members come first");
    }
    return FieldList<Entries...>{std::tuple<Entries...>(entries...)};
}

// A type is a record when it lists its fields.
template <class T>
concept JsonRecord = requires { T::JsonFields(); };

namespace detail {

template <class T, class Fn>
void ForEachField(Fn& fn);

template <class T, class Entry, class Fn>
void VisitEntry(const Entry& entry, Fn& fn) {
    if constexpr (IsBaseInfo<Entry>::value) {
        using BaseType = typename Entry::Type;
        static_assert(std::is_base_of_v<BaseType, T>, "json::Base names a type the record does not derive from");
        ForEachField<BaseType>(fn);
    } else {
        fn(entry);
    }
}

// Calls fn with every FieldInfo of T, base members first.
template <class T, class Fn>
void ForEachField(Fn& fn) {
    static constexpr auto list = T::JsonFields();
    std::apply([&fn](const auto&... entry) { (VisitEntry<T>(entry, fn), ...); }, list.Items);
}

template <class T>
constexpr std::size_t FieldCount();

template <class Entry>
constexpr std::size_t EntryCount() {
    if constexpr (IsBaseInfo<Entry>::value) {
        return FieldCount<typename Entry::Type>();
    } else {
        return 1;
    }
}

template <class T>
constexpr std::size_t FieldCount() {
    constexpr auto list = T::JsonFields();
    return std::apply([](const auto&... entry) { return (EntryCount<std::remove_cvref_t<decltype(entry)>>() + ... + 0); },
                      list.Items);
}

template <class T>
constexpr void CollectNames(std::string_view* out, std::size_t& next);

template <class Entry>
constexpr void CollectEntryNames(const Entry& entry, std::string_view* out, std::size_t& next) {
    if constexpr (IsBaseInfo<Entry>::value) {
        CollectNames<typename Entry::Type>(out, next);
    } else {
        out[next++] = entry.Name;
    }
}

template <class T>
constexpr void CollectNames(std::string_view* out, std::size_t& next) {
    constexpr auto list = T::JsonFields();
    std::apply([&](const auto&... entry) { (CollectEntryNames(entry, out, next), ...); }, list.Items);
}

template <class T>
constexpr std::array<std::string_view, FieldCount<T>()> FieldNames() {
    std::array<std::string_view, FieldCount<T>()> names{};
    std::size_t next = 0;
    CollectNames<T>(names.data(), next);
    return names;
}

// The field positions of T in the order of their names, for a binary search.
template <class T>
constexpr std::array<std::size_t, FieldCount<T>()> FieldsByName() {
    constexpr auto names = FieldNames<T>();
    std::array<std::size_t, names.size()> order{};
    for (std::size_t i = 0; i < order.size(); ++i) {
        std::size_t j = i;
        while (j > 0 && names[i] < names[order[j - 1]]) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = i;
    }
    return order;
}

// The position of T's field named `name`, or FieldCount<T>() when T has none
// by that name. The field at `expected` is tried first: texts written by this
// layer list members in field order, so the search is rarely needed.
template <class T>
std::size_t FieldPosition(std::string_view name, std::size_t expected) {
    static constexpr auto names = FieldNames<T>();
    static constexpr auto byName = FieldsByName<T>();
    if (expected < names.size() && names[expected] == name) return expected;
    std::size_t low = 0;
    std::size_t high = byName.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (names[byName[middle]] < name) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    if (low < byName.size() && names[byName[low]] == name) return byName[low];
    return names.size();
}

// Two members of one record under the same key would write a document that
// reads back wrongly, so it is refused when the record is compiled.
template <class T>
constexpr bool NamesAreUnique() {
    constexpr auto names = FieldNames<T>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (names[i] == names[j]) return false;
        }
    }
    return true;
}

}  // namespace detail

}  // namespace tindrel::json
