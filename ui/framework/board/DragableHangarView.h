#pragma once

#include <memory>

#include "foundation/records/Sprite.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Image;
}

namespace tindrel {

// The picture of the dragged unit under the pointer, over the "DragableHangar"
// screen above everything. Its image is no raycast target: the drop target
// under the pointer is what lies below it.
class DragableHangarView final : public ScreenView {
public:
    static constexpr const char* ScreenName = "DragableHangar";

    explicit DragableHangarView(std::shared_ptr<ui::Node> root);

    // Default tint, then the sprite.
    void SetItemSprite(const Sprite& sprite);
    // The image on, at the world position (x, y).
    void OnDrag(float x, float y);
    void EndDrag();
    // Shown with its image off.
    void Show() override;

    ui::Image& ItemImage() const { return _itemImage; }

private:
    ui::Image& _itemImage;
};

}  // namespace tindrel
