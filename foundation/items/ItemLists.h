#pragma once

#include <memory>
#include <vector>

#include "foundation/items/Item.h"
#include "platform/rx/ReactiveCollection.h"

// Look-up and removal by item identity (Uid) in the profile's lists of shared
// items, whose own == would compare addresses.
namespace tindrel {

template <class T>
int IndexOfItem(const std::vector<std::shared_ptr<T>>& items, const Item& item) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->Equals(item)) return static_cast<int>(i);
    }
    return -1;
}

template <class T>
int IndexOfItem(const rx::ReactiveCollection<std::shared_ptr<T>>& items, const Item& item) {
    for (int i = 0; i < items.Count(); ++i) {
        if (items[i] && items[i]->Equals(item)) return i;
    }
    return -1;
}

// Removes the first item with the same Uid; false when there is none.
template <class T>
bool RemoveItem(std::vector<std::shared_ptr<T>>& items, const Item& item) {
    const int index = IndexOfItem(items, item);
    if (index < 0) return false;
    items.erase(items.begin() + index);
    return true;
}

template <class T>
bool RemoveItem(rx::ReactiveCollection<std::shared_ptr<T>>& items, const Item& item) {
    const int index = IndexOfItem(items, item);
    if (index < 0) return false;
    items.RemoveAt(index);
    return true;
}

}  // namespace tindrel
