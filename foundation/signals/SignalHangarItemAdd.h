#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "foundation/items/Item.h"
#include "foundation/signals/HangarItemAddType.h"

namespace tindrel {

// An item was put into a hangar: fired by HangarsManager; heard by the board view.
struct SignalHangarItemAdd {
    std::shared_ptr<tindrel::Item> Item;
    int32_t HangarIndex = 0;
    tindrel::HangarItemAddType Type{};

    SignalHangarItemAdd() = default;
    SignalHangarItemAdd(std::shared_ptr<tindrel::Item> item, int32_t hangarIndex, tindrel::HangarItemAddType type)
        : Item(std::move(item)), HangarIndex(hangarIndex), Type(type) {}
};

}  // namespace tindrel
