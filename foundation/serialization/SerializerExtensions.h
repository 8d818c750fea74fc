#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace tindrel {

namespace detail {

template <class T>
decltype(auto) Deref(const T& item) {
    if constexpr (requires { *item; item.get(); }) {
        return *item;
    } else {
        return (item);
    }
}

}  // namespace detail

// The saved records of a collection, one per item, in collection order. Takes
// any iterable (lists, reactive collections) of items, or of shared pointers to
// items, that have a Serialize() operation.
struct SerializerExtensions {
    template <class TCollection>
    static auto Serialize(const TCollection& items) {
        using Item = std::remove_cvref_t<decltype(detail::Deref(*std::begin(items)))>;
        using State = std::remove_cvref_t<decltype(std::declval<const Item&>().Serialize())>;
        std::vector<State> states;
        for (const auto& item : items) states.push_back(detail::Deref(item).Serialize());
        return states;
    }
};

}  // namespace tindrel
