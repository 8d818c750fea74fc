/*
 * Draws the picture that follows the pointer during a drag. SetItemSprite picks the picture,
 * OnDrag switches it on and moves it with each call, and EndDrag hides it while the screen itself
 * stays shown.
 */
#include "ui/framework/board/DragableHangarView.h"

#include <utility>

#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/helpers/ItemTint.h"

namespace tindrel {

DragableHangarView::DragableHangarView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)), _itemImage(Bind<ui::Image>("Item")) {}

void DragableHangarView::SetItemSprite(const Sprite& sprite) {
    const Color32 tint = ItemTint::Default();
    _itemImage.TintColor = ui::Color::FromBytes(tint.r, tint.g, tint.b, tint.a);
    _itemImage.Sprite = sprite.Name;
}

void DragableHangarView::OnDrag(float x, float y) {
    _itemImage.SetEnabled(true);
    _itemImage.GetNode().SetWorldPosition({x, y, 0.0f});
}

void DragableHangarView::EndDrag() { _itemImage.SetEnabled(false); }

void DragableHangarView::Show() {
    // Off first, so the screen does not appear with an earlier drag's picture.
    _itemImage.SetEnabled(false);
    ScreenView::Show();
}

}  // namespace tindrel
