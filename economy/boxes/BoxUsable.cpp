/*
 * Opens a box by handing it to the scene's BoxsService, which is locked for the length of the
 * call.
 */
#include "economy/boxes/BoxUsable.h"

#include "platform/core/Exceptions.h"

namespace tindrel {

BoxUsable::BoxUsable(std::shared_ptr<BoxsService> boxsService) : _boxsService(boxsService) {}

void BoxUsable::Use(const std::shared_ptr<Item>& item) {
    auto box = std::dynamic_pointer_cast<Box>(item);
    // A null item fails the cast as well and ends here.
    if (!box) throw core::InvalidCastException("[BoxUsable] The item is not a box");
    auto boxsService = _boxsService.lock();
    if (!boxsService) throw core::InvalidOperationException("[BoxUsable] The game scene that made this usable is gone");
    boxsService->UseBox(box);
}

}  // namespace tindrel
