#pragma once

#include <cstddef>
#include <memory>

namespace tindrel {

// The rows of a list follow each reply: a shorter reply clears the list first,
// existing rows are refilled in order and missing ones added.
template <class Collection, class Entries, class Fill>
void RefillRows(Collection& collection, const Entries& entries, Fill&& fill) {
    if (entries.size() < static_cast<std::size_t>(collection.Count())) collection.Clear();
    const auto& rows = collection.GetItems();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto row = i < rows.size() ? rows[i] : collection.AddItem();
        fill(*row, entries[i], i);
    }
}

}  // namespace tindrel
