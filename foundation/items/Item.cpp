/*
 * Compares an item with a value of unknown type by unwrapping the std::any to an Item pointer,
 * then comparing Uids.
 */
#include "foundation/items/Item.h"

#include "foundation/items/Box.h"
#include "foundation/items/GameItem.h"
#include "foundation/items/Unit.h"

namespace tindrel {

namespace {

// any_cast matches only the exact stored type and never converts to a base class, so each pointer
// form is tried here and each class in Equals.
template <class T>
const Item* AsItem(const std::any& obj) {
    if (const auto* held = std::any_cast<std::shared_ptr<T>>(&obj)) return held->get();
    if (const auto* held = std::any_cast<std::shared_ptr<const T>>(&obj)) return held->get();
    if (const auto* held = std::any_cast<T*>(&obj)) return *held;
    if (const auto* held = std::any_cast<const T*>(&obj)) return *held;
    return nullptr;
}

}  // namespace

bool Item::Equals(const std::any& obj) const {
    const Item* other = AsItem<Item>(obj);
    if (other == nullptr) other = AsItem<GameItem>(obj);
    if (other == nullptr) other = AsItem<Unit>(obj);
    if (other == nullptr) other = AsItem<Box>(obj);
    return other != nullptr && Equals(*other);
}

}  // namespace tindrel
