#pragma once

#include <array>
#include <functional>
#include <memory>

#include "foundation/records/Sprite.h"
#include "foundation/signals/SignalHangarDrag.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/board/ViewIndex.h"
#include "ui/framework/helpers/TintType.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel::ui {
class Animator;
class Button;
class Image;
class ParticleSystem;
class PointerEventData;
}  // namespace tindrel::ui

namespace tindrel {

class DragElementView;
class SelectElementView;
class UiStage;

// One hangar slot of the board, over its own copy of the "Hangar" screen. It
// turns the pointer's gestures on it into drag records for the callback the
// board gave it, and draws what the board tells it. Its root carries its index
// for the release of a drag; the pad under it is the raycast target.
class HangarView final : public ScreenView, public IViewIndex {
public:
    using DragCallback = std::function<void(const SignalHangarDrag&)>;
    using UseCallback = std::function<void(int)>;
    using HoverCallback = std::function<void(int, bool)>;
    using Deps = di::Inject<di::Arg<std::shared_ptr<ui::Node>>, UiStage>;

    static constexpr const char* ScreenName = "Hangar";

    HangarView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage);
    ~HangarView() override;

    void SetIndex(int index) override;
    int GetIndex() const override;

    // Stores both callbacks and adds one click subscription on the use button.
    void Listen(DragCallback onDrag, UseCallback onUse);
    void ListenHover(HoverCallback hoverState);

    void SetHangarSprite(const Sprite& sprite);
    // The old-item images take the picture shown now, then the unit picture the new one.
    void SetItemSprite(const Sprite& sprite);
    void SetVisibility(bool visible);
    void SetTint(TintType tint);
    void SetItemTransparency(TintType tint);
    void SetPadHover(bool hover);
    void SetInteractable(bool interactable);
    void SetDragable(bool dragable);
    bool IsDragable() const { return _isDragable; }
    void SetBorderActivity(bool active);

    // Shown empty until the board fills it.
    void Show() override;

    // The box-open or merge timer of this hangar: a new one ends the one
    // running, and the view ends it when it goes.
    void RunAnimationTimer(rx::Disposable timer);
    void StopAnimationTimer();

    // The pointer's gestures, delivered by the handler component on the root.
    void OnBeginDrag(ui::PointerEventData& eventData);
    void OnDrag(ui::PointerEventData& eventData);
    void OnEndDrag(ui::PointerEventData& eventData);
    void OnPointerEnter();
    void OnPointerExit();

    ui::Image& ItemSprite() const { return _itemSprite; }
    const std::array<ui::Image*, 2>& OldItemSprites() const { return _oldItemSprites; }
    ui::Image& ItemBackSprite() const { return _itemBackSprite; }
    ui::Image& ItemPadHover() const { return _itemPadHover; }
    ui::Image& HangarSprite() const { return _hangarSprite; }
    ui::Button& UseButton() const { return _useButton; }
    ui::Node& Border() const { return _border; }

    DragElementView& DragElement;
    SelectElementView& SelectElement;
    // The screen's clips "Drop", "Add", "Open" (the "BoxOpen" clip) and
    // "ItemMerge"; the first three are entered by their triggers.
    const std::shared_ptr<ui::Animator> Animator;
    const std::shared_ptr<ui::ParticleSystem> ParticleSystem;

    // The lengths the screen gives those clips.
    static constexpr float DropLength = 0.3f;
    static constexpr float AddLength = 0.25f;
    static constexpr float BoxOpenLength = 0.6f;
    static constexpr float ItemMergeLength = 0.5f;

private:
    class PointerHandler;

    void SetItemColor(TintType tint);

    ui::Image& _itemSprite;
    std::array<ui::Image*, 2> _oldItemSprites;
    ui::Image& _itemBackSprite;
    ui::Image& _itemPadHover;
    ui::Button& _useButton;
    ui::Node& _border;
    ui::Image& _hangarSprite;
    // Held, as the node may drop its components before the view goes.
    std::shared_ptr<ViewIndex> _index;
    std::shared_ptr<PointerHandler> _pointer;
    bool _isDragable = true;
    DragCallback _onDrag;
    HoverCallback _hoverState;
    UseCallback _onUse;
    rx::CompositeDisposable _clicks;
    rx::Disposable _animationTimer;
};

}  // namespace tindrel
