#include "economy/boxes/BoxUsable.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

BoxUsable::BoxUsable(std::shared_ptr<BoxsService> boxsService) : _boxsService(std::move(boxsService)) {}

void BoxUsable::Use(const std::shared_ptr<Item>& item) {
    auto box = std::dynamic_pointer_cast<Box>(item);
    if (!box) throw core::InvalidCastException("[BoxUsable] The item is not a box");
    _boxsService->UseBox(box);
}

}  // namespace tindrel
