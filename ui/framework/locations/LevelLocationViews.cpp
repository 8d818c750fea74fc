/*
 * Shows the location map: rows with an island and a chest, the scrolling list of those rows, and
 * two panels about a single location. A row takes its pictures and positions from a setting, then
 * looks locked or open, either at once through SetLocationActive or over time through
 * SetLocationActiveAnimation. UiEffect does the greying for the rows and for the info panel's
 * button. The scroll wrapper passes on drag ends and moves the list at once or by a tween.
 */
#include "ui/framework/locations/LevelLocationViews.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/anim/AnimatorComponent.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/tween/TweenRunner.h"
#include "platform/ui/widgets/Element.h"
#include "platform/ui/widgets/LayoutGroup.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "ui/framework/stage/UiStage.h"

namespace tindrel {

namespace {

// The grey of a fully locked look.
constexpr float LockedShade = 0.45f;

}  // namespace

void UiEffect::SetFactor(float factor) {
    _factor = std::clamp(factor, 0.0f, 1.0f);
    // Factor 0 gives full brightness and 1 the locked grey: at 0.5 the shade is 1 - 0.55 * 0.5 =
    // 0.725.
    const float shade = 1.0f - (1.0f - LockedShade) * _factor;
    // Red, green and blue are overwritten, so another tint on the image is lost; alpha is kept.
    _image->TintColor = {shade, shade, shade, _image->TintColor.a};
}

// The two effects are built from _island and _chestImage, so the class must declare those images
// before them.
LevelLocationItemView::LevelLocationItemView(std::shared_ptr<ui::Node> root, std::shared_ptr<UiStage> stage,
                                             std::shared_ptr<rx::Scheduler> scheduler)
    : ScreenView(std::move(root)),
      LocationButton(Bind<ui::Button>("Island")),
      ChestButton(Bind<ui::Button>("Chest")),
      DollyPath(BindNode("Path")),
      SelectElementView(Bind<tindrel::SelectElementView>("Island")),
      _stage(std::move(stage)),
      _scheduler(std::move(scheduler)),
      _locationName(BindText("Island/Name")),
      _levelNotification(BindNode("Island/Notification")),
      _castle(Bind<ui::Image>("Island/Castle")),
      _island(Bind<ui::Image>("Island")),
      _chestImage(Bind<ui::Image>("Chest")),
      _islandEffect(_island),
      _chestEffect(_chestImage) {
    if (!_stage) core::ThrowArgumentNullException("stage");
    if (!_scheduler) core::ThrowArgumentNullException("scheduler");
}

// The timer's callback captures this and has no alive check like the one the tweens get, so it
// must be stopped here.
LevelLocationItemView::~LevelLocationItemView() { _hideChestTimer.Dispose(); }

void LevelLocationItemView::SetLocationSetting(const LocationSettingVo& setting) {
    _island.Sprite = setting.LocationSprite.Name;
    // The island moves sideways only, while the chest takes both coordinates.
    LocationButton.GetNode().Transform().AnchoredPosition = {setting.IslandXPosition, 0.0f};
    ChestButton.GetNode().Transform().AnchoredPosition = {setting.ChestPosition.x, setting.ChestPosition.y};
    // With fewer than two waypoints the row has no path, and a drawing along it ends as soon as it
    // starts.
    DollyPath.SetWaypoints(setting.WayPointsPath);
}

void LevelLocationItemView::SetLocationName(const std::string& text) { _locationName->SetText(text); }

void LevelLocationItemView::HideChest() {
    // The node itself stays active; IsChestShown therefore looks at the image and the button.
    _chestImage.SetEnabled(false);
    ChestButton.SetEnabled(false);
}

void LevelLocationItemView::DisableIslandClickTransition() { _clickTransition = false; }

// The castle and the grey go together: a locked row has the castle on and both factors at 1, an
// open one has it off and both at 0. Whether the chest is shown doesn't change here, just its
// shade.
void LevelLocationItemView::SetLocationActive(bool active) {
    _castle.SetEnabled(!active);
    _islandEffect.SetFactor(active ? 0.0f : 1.0f);
    _chestEffect.SetFactor(active ? 0.0f : 1.0f);
}

// Two grey tweens, the castle's fade and a timer run side by side for OpenDuration. The callback
// hangs on the island's tween alone, so don't count on the chest being hidden already when it
// runs.
void LevelLocationItemView::SetLocationActiveAnimation(std::function<void()> completed) {
    ui::TweenRunner& tweens = _stage->Tweens();
    // Held weakly so that the tweens don't keep the row's node alive. A node marked destroyed
    // counts as gone even while something still holds it.
    auto alive = [root = std::weak_ptr<ui::Node>(RootHandle())] {
        auto live = root.lock();
        return live && !live->IsDestroyed();
    };
    auto island = tweens.To<float>([this] { return _islandEffect.Factor(); },
                                   [this](const float& factor) { _islandEffect.SetFactor(factor); }, 0.0f, OpenDuration);
    island->SetTarget(alive);
    if (completed) island->OnComplete(std::move(completed));
    _tweens.Add(island);
    auto chest = tweens.To<float>([this] { return _chestEffect.Factor(); },
                                  [this](const float& factor) { _chestEffect.SetFactor(factor); }, 0.0f, OpenDuration);
    chest->SetTarget(alive);
    _tweens.Add(chest);
    // The castle fades to transparent white from the colour it has.
    const ui::Color from = _castle.TintColor;
    auto castle = tweens.Value<float>(0.0f, 1.0f, OpenDuration, [this, from](const float& t) {
        // Halfway, a red of 0.4 has become 0.4 + 0.6 * 0.5 = 0.7 and an alpha of 1 has become 0.5.
        // The start colour is a copy, because TintColor is overwritten at every step.
        _castle.TintColor = {from.r + (1.0f - from.r) * t, from.g + (1.0f - from.g) * t,
                             from.b + (1.0f - from.b) * t, from.a * (1.0f - t)};
    });
    castle->SetTarget(alive);
    _tweens.Add(castle);
    // Runs whether or not a callback was given.
    _hideChestTimer = _scheduler->Timer(OpenDuration, [this] {
        HideChest();
        DisableIslandClickTransition();
    });
}

void LevelLocationItemView::SetActiveLocationOpenNotification(bool active) { _levelNotification.SetActive(active); }

// Level must be set before this call, because the chest's name is built from it: level 3 gives
// "LocationChest3".
void LevelLocationItemView::InitializeElement(std::shared_ptr<di::SignalBus> signalBus, const std::string& name) {
    // The bus is used again for the chest below, so it must not be moved from here.
    SelectElementView.Initialize(signalBus, name);
    if (auto* mark = BindNode("Island").GetComponent<ui::Element>()) mark->Name = name;
    // The chest's mark names its row too, so that a step or a test finds this chest.
    const std::string chest = "LocationChest" + std::to_string(Level);
    Bind<tindrel::SelectElementView>("Chest").Initialize(signalBus, chest);
    if (auto* mark = BindNode("Chest").GetComponent<ui::Element>()) mark->Name = chest;
}

bool LevelLocationItemView::IsNotificationShown() const { return _levelNotification.ActiveSelf(); }
// The opening animation leaves the castle enabled at alpha 0, while SetLocationActive disables it,
// so both are tested.
bool LevelLocationItemView::IsCastleShown() const { return _castle.Enabled() && _castle.TintColor.a > 0.0f; }
bool LevelLocationItemView::IsChestShown() const { return _chestImage.Enabled() && ChestButton.Enabled(); }

// Both are kept as bare pointers, so the scroll rect and the tween runner must stay alive while
// this component uses them.
VerticalScrollRectView::VerticalScrollRectView(ui::ScrollRect& scrollRect, ui::TweenRunner& tweens)
    : ui::Component(ui::ComponentKind::Other), _scrollRect(&scrollRect), _tweens(&tweens) {}

VerticalScrollRectView::~VerticalScrollRectView() {
    if (_scrollTween) _scrollTween->Kill();
}

float VerticalScrollRectView::VerticalNormalizedPosition() const { return _scrollRect->VerticalNormalizedPosition(); }

void VerticalScrollRectView::SetVerticalNormalizedPosition(float position) {
    _scrollRect->SetVerticalNormalizedPosition(position);
}

void VerticalScrollRectView::OnEndDrag(ui::PointerEventData& eventData) {
    // The event is copied into a shared object, so an observer can keep it after the handler
    // returns.
    OnEndDragObservable.SetValueAndForceNotify(std::make_shared<const ui::PointerEventData>(eventData));
}

void VerticalScrollRectView::SetPositionWithDuration(float position, float duration) {
    // The old scroll is stopped first, or two tweens would write the same position. The new one
    // starts from wherever the list is now and also brings the horizontal position to 0.
    if (_scrollTween) _scrollTween->Kill();
    // A local copy lets the tween's lambdas hold the scroll rect without capturing this.
    ui::ScrollRect* scrollRect = _scrollRect;
    _scrollTween = _tweens->To<ui::Vector2>([scrollRect] { return scrollRect->NormalizedPosition(); },
                                            [scrollRect](const ui::Vector2& value) {
                                                scrollRect->SetNormalizedPosition(value);
                                            },
                                            ui::Vector2{0.0f, position}, duration);
    std::weak_ptr<ui::Component> self = weak_from_this();
    // A component that is inactive or disabled fails this check just as a destroyed one does.
    _scrollTween->SetTarget([self] {
        auto live = self.lock();
        return live && live->IsActiveAndEnabled();
    });
}

void VerticalScrollRectView::SetPosition(float position) {
    // Rows added this frame are laid out at the frame's end: a position means
    // something only over the content's laid-out size.
    ui::RebuildLayouts(GetNode());
    _scrollRect->SetNormalizedPosition({0.0f, position});
}

// Switches the ScrollRect alone; the node and its rows stay as they are, and the tween's target
// check, which asks about this component, doesn't see the change.
void VerticalScrollRectView::SetActive(bool active) { _scrollRect->SetEnabled(active); }

// The stage is needed just for its tween runner and isn't stored; it must not be null.
LevelLocationsView::LevelLocationsView(std::shared_ptr<ui::Node> root,
                                       std::shared_ptr<IFactory<LevelLocationItemView>> factory,
                                       std::shared_ptr<engine::IApplication> application, std::shared_ptr<UiStage> stage)
    : ScreenView(std::move(root)),
      Collection(Binder().HandleAt("ScrollView/Viewport/Content"), std::move(factory), std::move(application)),
      CloseButton(Bind<ui::Button>("Close")),
      VerticalScrollRectView(BindNode("ScrollView").AddComponent<tindrel::VerticalScrollRectView>(
          Bind<ui::ScrollRect>("ScrollView"), stage->Tweens())) {}

// Searches row by row: the first match wins if two rows share a level, and null means there is
// none. The collection keeps ownership, so the pointer is good only as long as the row.
LevelLocationItemView* LevelLocationsView::FindRow(int32_t level) const {
    for (const auto& row : Collection.GetItems()) {
        if (row->Level == level) return row.get();
    }
    return nullptr;
}

// SubmitButton and GrayscaleEffect bind the button and the image of the same node.
LocationInfoView::LocationInfoView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      LocationName(BindText("Panel/LocationName")),
      LocationImage(Bind<ui::Image>("Panel/LocationImage")),
      ProfitValueText(BindText("Panel/ProfitValueText")),
      SubmitButtonText(BindText("Panel/SubmitButton/Label")),
      CloseButton(Bind<ui::Button>("Panel/Close")),
      SubmitButton(Bind<ui::Button>("Panel/SubmitButton")),
      GrayscaleEffect(Bind<ui::Image>("Panel/SubmitButton")) {}

void LocationInfoView::SetButtonActivity(bool active, const std::string& text) {
    // Clicks and shade are set together, so a button that takes no clicks also looks locked.
    SubmitButton.Interactable = active;
    GrayscaleEffect.SetFactor(active ? 0.0f : 1.0f);
    SubmitButtonText->SetText(text);
}

LevelLocationConfirmView::LevelLocationConfirmView(std::shared_ptr<ui::Node> root)
    : ScreenView(std::move(root)),
      NextButton(Bind<ui::Button>("Panel/NextButton")),
      ShareButton(Bind<ui::Button>("Panel/ShareButton")),
      Animator(BindAnimator("", {EndClip}).Machine()),
      CurrentLevel(Bind<ui::Image>("Panel/CurrentLevel")) {}

}  // namespace tindrel
