/*
 * Turns the pointer's gestures on one board slot into SignalHangarDrag records and draws the
 * slot's state. The handler component on the root forwards events to the view, which adds its own
 * index and passes a record to the callback given to Listen. Begin and drag records carry OnlyMove
 * as their destination; the end record alone resolves what lies under the pointer. The view moves
 * no unit itself: what follows a gesture is up to the callbacks.
 */
#include "ui/framework/board/HangarView.h"

#include <utility>

#include "platform/core/Throw.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/anim/ParticleComponent.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "ui/framework/helpers/HangarHelper.h"
#include "ui/framework/helpers/ItemTint.h"
#include "ui/framework/stage/UiStage.h"
#include "ui/framework/windows/TutorialElementViews.h"

namespace tindrel {

// Delivers the root's pointer events to its view for as long as the view
// lives; the node may outlive it until the end of the frame.
class HangarView::PointerHandler final : public ui::Component,
                                         public ui::IBeginDragHandler,
                                         public ui::IDragHandler,
                                         public ui::IEndDragHandler,
                                         public ui::IPointerEnterHandler,
                                         public ui::IPointerExitHandler {
public:
    HangarView* View = nullptr;

    void OnBeginDrag(ui::PointerEventData& eventData) override {
        if (View) View->OnBeginDrag(eventData);
    }
    void OnDrag(ui::PointerEventData& eventData) override {
        if (View) View->OnDrag(eventData);
    }
    void OnEndDrag(ui::PointerEventData& eventData) override {
        if (View) View->OnEndDrag(eventData);
    }
    void OnPointerEnter(ui::PointerEventData&) override {
        if (View) View->OnPointerEnter();
    }
    void OnPointerExit(ui::PointerEventData&) override {
        if (View) View->OnPointerExit();
    }
};

namespace {

// Shares ownership of a component already owned by its node. The cast is unchecked, so T has to be
// the component's real type.
template <class T>
std::shared_ptr<T> Held(T& component) {
    return std::static_pointer_cast<T>(component.shared_from_this());
}

ui::Color ToColor(Color32 color) { return ui::Color::FromBytes(color.r, color.g, color.b, color.a); }

}  // namespace

// Several members bind to the same node: "UseButton" gives the drag element, the button and the
// hangar picture, "Item" the select element and the unit picture. The index is 0 until SetIndex is
// called.
HangarView::HangarView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage)
    : ScreenView(std::move(root)),
      DragElement(Bind<DragElementView>("UseButton")),
      SelectElement(Bind<SelectElementView>("Item")),
      Animator(Bind<ui::AnimatorComponent>("").Handle()),
      ParticleSystem(Bind<ui::ParticleComponent>("").Handle()),
      _itemSprite(Bind<ui::Image>("Item")),
      _oldItemSprites{&Bind<ui::Image>("OldItems/OldItem1"), &Bind<ui::Image>("OldItems/OldItem2")},
      _itemBackSprite(Bind<ui::Image>("WorkingBack")),
      _itemPadHover(Bind<ui::Image>("PadHover")),
      _useButton(Bind<ui::Button>("UseButton")),
      _border(BindNode("Border")),
      _hangarSprite(Bind<ui::Image>("UseButton")),
      _index(Held(Root().AddComponent<ViewIndex>(0))),
      _pointer(Held(Root().AddComponent<PointerHandler>())) {
    // Checked before the handler gets its pointer back to the view: a constructor that throws runs
    // no destructor, so nothing would clear that pointer afterwards.
    if (!stage) core::ThrowArgumentNullException("stage");
    _pointer->View = this;
    // A slot starts plain: no hover pad, no working back, no border.
    SetPadHover(false);
    _itemBackSprite.SetEnabled(false);
    SetBorderActivity(false);
    stage->Animations().Add(Bind<ui::AnimatorComponent>(""));
    stage->Animations().Add(ParticleSystem);
}

HangarView::~HangarView() { _pointer->View = nullptr; }

void HangarView::SetIndex(int index) { _index->SetIndex(index); }
int HangarView::GetIndex() const { return _index->GetIndex(); }

void HangarView::Listen(DragCallback onDrag, UseCallback onUse) {
    _onDrag = std::move(onDrag);
    _onUse = std::move(onUse);
    // Call Listen once per view: a second call replaces the callbacks but adds another
    // subscription. The index is read at the click, so a later SetIndex counts.
    _clicks += SubscribeClick(_useButton, [this] {
        if (_onUse) _onUse(GetIndex());
    });
}

void HangarView::ListenHover(HoverCallback hoverState) { _hoverState = std::move(hoverState); }

void HangarView::SetHangarSprite(const Sprite& sprite) {
    _hangarSprite.Sprite = sprite.Name;
    // The hover pad takes the hangar's own picture, so the two match whatever the sprite.
    _itemPadHover.Sprite = sprite.Name;
}

void HangarView::SetItemSprite(const Sprite& sprite) {
    // The old images must copy first, or all three would show the new picture. With A shown,
    // setting B leaves A in both old images and B in the unit picture.
    for (ui::Image* old : _oldItemSprites) old->Sprite = _itemSprite.Sprite;
    _itemSprite.Sprite = sprite.Name;
}

void HangarView::SetVisibility(bool visible) { _itemSprite.SetEnabled(visible); }

void HangarView::SetTint(TintType tint) {
    SetItemColor(tint);
    // The working back follows the tint, going off again with any other one. SetItemTransparency
    // recolours the unit and leaves the back as it is.
    _itemBackSprite.SetEnabled(tint == TintType::Working);
}

void HangarView::SetItemTransparency(TintType tint) { SetItemColor(tint); }

void HangarView::SetItemColor(TintType tint) { _itemSprite.TintColor = ToColor(ItemTint::Get(tint)); }

void HangarView::SetPadHover(bool hover) { _itemPadHover.SetEnabled(hover); }
void HangarView::SetInteractable(bool interactable) { _useButton.Interactable = interactable; }
void HangarView::SetDragable(bool dragable) { _isDragable = dragable; }
void HangarView::SetBorderActivity(bool active) { _border.SetActive(active); }

void HangarView::Show() {
    ScreenView::Show();
    // Hides the unit picture alone; the border, the hover pad and the working back keep their
    // state.
    SetVisibility(false);
}

void HangarView::RunAnimationTimer(rx::Disposable timer) { _animationTimer = std::move(timer); }
void HangarView::StopAnimationTimer() { _animationTimer.Dispose(); }

void HangarView::OnBeginDrag(ui::PointerEventData& eventData) {
    // The flag is read at every event, not remembered from the start of the drag.
    if (!_isDragable || !_onDrag) return;
    _onDrag(SignalHangarDrag(GetIndex(), HangarHelper::OnlyMove, DragState::Begin,
                             Vector2{eventData.Position.x, eventData.Position.y}));
}

void HangarView::OnDrag(ui::PointerEventData& eventData) {
    if (!_isDragable || !_onDrag) return;
    // Moves with nothing under the pointer are not reported, whereas the release is.
    if (eventData.CurrentTarget() == nullptr) return;
    _onDrag(SignalHangarDrag(GetIndex(), HangarHelper::OnlyMove, DragState::Drag,
                             Vector2{eventData.Position.x, eventData.Position.y}));
}

void HangarView::OnEndDrag(ui::PointerEventData& eventData) {
    if (!_isDragable || !_onDrag) return;
    const ui::Node* hit = eventData.CurrentTarget();
    const ViewIndex* target = hit != nullptr ? ViewIndex::OfParent(hit) : nullptr;
    int to = HangarHelper::NoObject;
    // Three outcomes: nothing hit stays NoObject, a hit whose parent carries an index gives that
    // index, and any other hit gives NoHangarView. Releasing over an image inside slot 3 sends 3.
    if (hit != nullptr) to = target != nullptr ? target->GetIndex() : HangarHelper::NoHangarView;
    _onDrag(SignalHangarDrag(GetIndex(), to, DragState::End, Vector2{eventData.Position.x, eventData.Position.y}));
    // Releasing a drag on its own hangar counts as a tap.
    if (target == _index.get() && _onUse) _onUse(GetIndex());
}

void HangarView::OnPointerEnter() {
    if (_hoverState) _hoverState(GetIndex(), true);
}

void HangarView::OnPointerExit() {
    if (_hoverState) _hoverState(GetIndex(), false);
}

}  // namespace tindrel
