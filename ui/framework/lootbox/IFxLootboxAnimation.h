#pragma once

#include <memory>

#include "platform/ui/scene/Vector3.h"

namespace tindrel::ui {
class Tween;
}

namespace tindrel {

class CardItemLootboxView;

// The moves of the lootbox summary's items: a card flying into its place and
// settling to its size with a puff of smoke.
class IFxLootboxAnimation {
public:
    virtual ~IFxLootboxAnimation() = default;
    // Moves the item's card container from start to end (its local space) over
    // duration, easing out; the item plays (takes its play scale) as the move starts.
    virtual std::shared_ptr<ui::Tween> DOMoveItem(CardItemLootboxView& item, ui::Vector3 start, ui::Vector3 end,
                                                  float duration) = 0;
    // Scales the item to endScale over duration, then plays its smoke.
    virtual std::shared_ptr<ui::Tween> DOScaleItem(CardItemLootboxView& item, float endScale, float duration) = 0;
};

}  // namespace tindrel
