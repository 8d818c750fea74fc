#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "platform/core/Throw.h"
#include "platform/rx/ReactiveCollection.h"

namespace tindrel {

// Searches and removals over an observable collection, in index order.
class ReactiveCollectionExtensions {
public:
    template <class T>
    using Predicate = std::function<bool(const T&)>;

    template <class T>
    static std::optional<T> Find(const rx::ReactiveCollection<T>& collection,
                                 const std::type_identity_t<Predicate<T>>& predicate) {
        const int index = FindIndex(collection, predicate);
        if (index < 0) return std::nullopt;
        return collection[index];
    }

    template <class T>
    static int FindIndex(const rx::ReactiveCollection<T>& collection,
                         const std::type_identity_t<Predicate<T>>& predicate) {
        CheckPredicate<T>(predicate);
        for (int i = 0; i < collection.Count(); ++i) {
            if (predicate(collection[i])) return i;
        }
        return -1;
    }

    // One RemoveAt per match, so observers hear each removal; returns how many went.
    template <class T>
    static int RemoveAll(rx::ReactiveCollection<T>& collection, const std::type_identity_t<Predicate<T>>& predicate) {
        return RemoveAll(collection, predicate, std::function<void(const T&)>());
    }

    // As above, handing each match to onNext just before it is removed.
    template <class T>
    static int RemoveAll(rx::ReactiveCollection<T>& collection, const std::type_identity_t<Predicate<T>>& predicate,
                         const std::type_identity_t<std::function<void(const T&)>>& onNext) {
        CheckPredicate<T>(predicate);
        int removed = 0;
        // Stay on the index after a removal: the next element has moved into it.
        for (int i = 0; i < collection.Count();) {
            const T item = collection[i];
            if (!predicate(item)) {
                ++i;
                continue;
            }
            if (onNext) onNext(item);
            collection.RemoveAt(i);
            ++removed;
        }
        return removed;
    }

private:
    template <class T>
    static void CheckPredicate(const std::type_identity_t<Predicate<T>>& predicate) {
        if (!predicate) core::ThrowException("[ReactiveCollectionExtensions] Predicate can't be null.");
    }
};

}  // namespace tindrel
