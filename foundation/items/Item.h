#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/currency/Uid.h"

namespace tindrel {

// Anything that can stand in a hangar. Identity is the Uid alone: two objects
// with the same Id are the same item for lists, sets and removal, whatever their
// class. Items are shared between lists, so they live in std::shared_ptr.
class Item {
public:
    virtual ~Item() = default;

    Uid Id = Uid::Empty;

    bool Equals(const Item& other) const { return Id == other.Id; }
    int32_t GetHashCode() const { return Id.GetHashCode(); }

    friend bool operator==(const Item& a, const Item& b) { return a.Equals(b); }
    friend bool operator!=(const Item& a, const Item& b) { return !a.Equals(b); }

protected:
    Item() = default;
    Item(const Item&) = default;
    Item& operator=(const Item&) = default;
};

// Item identity for containers of shared pointers, whose own == compares addresses.
// An empty pointer equals only another empty pointer.
struct ItemIdEqual {
    bool operator()(const std::shared_ptr<const Item>& a, const std::shared_ptr<const Item>& b) const {
        if (!a || !b) return !a && !b;
        return a->Equals(*b);
    }
};

struct ItemIdHash {
    size_t operator()(const std::shared_ptr<const Item>& item) const {
        return item ? std::hash<Uid>{}(item->Id) : 0;
    }
};

}  // namespace tindrel
