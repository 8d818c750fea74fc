/*
 * Identifies bindings by a number or a text. ToBindingId converts a value at run time, while
 * IdLiteral carries the same two kinds as a template argument and becomes a BindingId through
 * ToId.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace tindrel::di {

// Tells apart several bindings of one type. Enum ids are kept as their number.
using BindingId = std::variant<int64_t, std::string>;

template <class T>
BindingId ToBindingId(const T& id) {
    if constexpr (std::is_same_v<T, BindingId>) {
        return id;
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        // The enum's type is lost, so equal numbers from two enums give equal ids.
        return BindingId(std::in_place_type<int64_t>, static_cast<int64_t>(id));
    } else {
        static_assert(std::is_convertible_v<const T&, std::string>, "an id is a number, an enum value or a text");
        return BindingId(std::in_place_type<std::string>, std::string(id));
    }
}

std::string ToString(const BindingId& id);

// An id written into a type list (di::WithId<Canvas, ECanvasId::Ui>, di::WithId<Node, "MainEventSystem">).
struct IdLiteral {
    // Counts the terminating zero, so a text has at most 63 characters.
    static constexpr size_t MaxText = 64;

    // The fields are public because a class type used for template arguments must have no private
    // members.
    bool IsText = false;
    int64_t Number = 0;
    char Text[MaxText] = {};

    template <class E>
        requires(std::is_enum_v<E> || std::is_integral_v<E>)
    constexpr IdLiteral(E value) : Number(static_cast<int64_t>(value)) {}

    template <size_t N>
    constexpr IdLiteral(const char (&text)[N]) : IsText(true) {
        static_assert(N <= MaxText, "id text too long for a type list");
        for (size_t i = 0; i < N; ++i) Text[i] = text[i];
    }

    // Text is read up to its first zero.
    BindingId ToId() const {
        if (IsText) return BindingId(std::in_place_type<std::string>, std::string(Text));
        return BindingId(std::in_place_type<int64_t>, Number);
    }
};

}  // namespace tindrel::di
