#pragma once

#include <memory>
#include <utility>

#include "foundation/items/ItemVo.h"
#include "foundation/records/Sprite.h"

namespace tindrel {

// The unit the fast-buy button offers: fired by ShopService; heard by the HUD's buy button.
struct SignalNewFastBuyUnit {
    std::shared_ptr<const tindrel::ItemVo> Item;
    tindrel::Sprite Sprite;

    SignalNewFastBuyUnit() = default;
    SignalNewFastBuyUnit(std::shared_ptr<const tindrel::ItemVo> item, tindrel::Sprite sprite)
        : Item(std::move(item)), Sprite(std::move(sprite)) {}
};

}  // namespace tindrel
