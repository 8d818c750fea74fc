/*
 * Uses the numeric value of the item's type as the container id, rejecting a null item before its
 * type is read.
 */
#include "economy/items/UsableFactory.h"

#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"

namespace tindrel {

std::shared_ptr<IUsable> UsableFactory::Create(const std::shared_ptr<GameItem>& item) {
    if (!item) throw core::ArgumentNullException("item");
    return _container.ResolveId<IUsable>(static_cast<int64_t>(item->Type()));
}

}  // namespace tindrel
