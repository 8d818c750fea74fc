/*
 * Keeps the hangar views in step with the profile and turns taps and drags on them into hangar use
 * and signals. Signals from the bus drive the drawing: a hangar signal adds or removes a view, an
 * item signal picks its sprite and animation, and a merge or box opening finishes later in a timer
 * handed to the view. Gestures go the other way, from the view's callbacks through the one-drag
 * gate in ForwardDrag to the bus. Initialize has to run before hangars are announced, because
 * views are built only from those signals.
 */
#include "ui/gameplay/board/HangarsController.h"

#include <exception>
#include <string>
#include <utility>

#include "economy/board/HangarsManager.h"
#include "economy/signals/SubscribeTotal.h"
#include "foundation/content/economy/SpriteUnitsDatabase.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/interfaces/ISoundsPoolManager.h"
#include "foundation/items/Box.h"
#include "foundation/items/Hangar.h"
#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnit.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalHangarAdd.h"
#include "foundation/signals/SignalHangarDragState.h"
#include "foundation/signals/SignalHangarItemAdd.h"
#include "foundation/signals/SignalHangarItemRemove.h"
#include "foundation/signals/SignalHangarRemoved.h"
#include "foundation/signals/SignalHangarUprgade.h"
#include "foundation/signals/SignalHangarUse.h"
#include "foundation/signals/SignalLocationSettings.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "foundation/signals/SignalTutorialComplete.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/rx/Scheduler.h"
#include "platform/ui/anim/Animator.h"
#include "platform/ui/anim/ParticleSystem.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Element.h"
#include "ui/framework/helpers/HangarHelper.h"
#include "ui/framework/windows/TutorialElementViews.h"
#include "ui/gameplay/board/IHangarsHoverController.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "HangarsController";

// The result completes the icon key in DrawItem, so BoxType::Gold asks the icon database for
// "BoxGold". A new box type needs its own case here, or drawing it throws.
const char* BoxTypeName(BoxType type) {
    switch (type) {
        case BoxType::Simple:
            return "Simple";
        case BoxType::Store:
            return "Store";
        case BoxType::Gold:
            return "Gold";
    }
    throw core::ArgumentOutOfRangeException("BoxType", "Unexpected box type: " + std::to_string(static_cast<int>(type)));
}

// The element and its mark in the screen both take the name, so that whoever
// looks for the element (the tutorial, a scripted session) finds it.
void NameElement(TutorialElementView& element, const std::shared_ptr<di::SignalBus>& bus, const std::string& name) {
    element.Initialize(bus, name);
    if (auto* mark = element.GetNode().GetComponent<ui::Element>()) mark->Name = name;
}

// A view's callbacks run inside the event system's delivery: what fails is
// logged and that one gesture or tap is skipped.
template <class F>
void Guarded(const char* what, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string(what) + " is skipped: " + error.what());
    }
}

}  // namespace

HangarsController::HangarsController(std::shared_ptr<HangarsView> view, std::shared_ptr<di::SignalBus> signalBus,
                                     std::shared_ptr<IHangarsHoverController> hoverController,
                                     std::shared_ptr<SpriteUnitsDatabase> spriteUnits,
                                     std::shared_ptr<IIconsDatabase> icons,
                                     std::shared_ptr<HangarsManager> hangarsManager,
                                     std::shared_ptr<ISoundsPoolManager> sounds, std::shared_ptr<PlayerProfile> profile,
                                     std::shared_ptr<rx::Scheduler> scheduler)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _hoverController(std::move(hoverController)),
      _spriteUnits(std::move(spriteUnits)),
      _icons(std::move(icons)),
      _hangarsManager(std::move(hangarsManager)),
      _sounds(std::move(sounds)),
      _profile(std::move(profile)),
      _scheduler(std::move(scheduler)) {}

// Only subscribes and builds no views: a SignalHangarAdd fired before this call adds nothing to
// the board. The handlers capture this object, so the subscriptions are collected in _disposable
// for Dispose to drop.
void HangarsController::Initialize() {
    auto& bus = *_signalBus;
    _disposable += SubscribeTotal<SignalHangarAdd>(bus, Tag, [this] { AddView(); });
    _disposable += SubscribeTotal<SignalHangarUse>(bus, Tag, [this](const SignalHangarUse& s) { Use(s.Index); });
    _disposable += SubscribeTotal<SignalHangarRemoved>(bus, Tag, [this](const SignalHangarRemoved& s) { RemoveView(s.Index); });
    _disposable += SubscribeTotal<SignalHangarItemAdd>(bus, Tag, [this](const SignalHangarItemAdd& s) { DrawItem(s); });
    _disposable +=
        SubscribeTotal<SignalHangarItemRemove>(bus, Tag, [this](const SignalHangarItemRemove& s) { HideItem(s.HangarIndex); });
    _disposable += SubscribeTotal<SignalTrackUnit>(bus, Tag, [this](const SignalTrackUnit& s) { OnTrackUnit(s); });
    _disposable +=
        SubscribeTotal<SignalTutorialComplete>(bus, Tag, [this](const SignalTutorialComplete& s) { OnTutorialComplete(s.Name); });
    _disposable += SubscribeTotal<SignalHangarDragState>(bus, Tag, [this](const SignalHangarDragState& s) { OnDragState(s); });
    _disposable +=
        SubscribeTotal<SignalLocationSettings>(bus, Tag, [this](const SignalLocationSettings& s) { OnLocationSettings(s); });
}

// Subscriptions go first, so that no signal can start another animation while the timers are being
// stopped. The timers must stop too, because their callbacks use this object.
void HangarsController::Dispose() {
    _disposable.Dispose();
    for (const auto& view : View->Collection.GetItems()) view->StopAnimationTimer();
}

std::shared_ptr<HangarView> HangarsController::FindView(int hangarIndex) const {
    for (const auto& view : View->Collection.GetItems()) {
        if (view->GetIndex() == hangarIndex) return view;
    }
    return nullptr;
}

std::shared_ptr<HangarView> HangarsController::ViewAt(int position) const {
    const auto& items = View->Collection.GetItems();
    // Negative positions are rejected as well, so a -1 from FindHangarIndex gives no view instead
    // of reading outside the collection.
    if (position < 0 || position >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(position)];
}

void HangarsController::AddView() {
    // Read before AddItem, the count is the new view's zero-based index, while the element names
    // count from one. With four views on the board, the next one gets index 4 and the names
    // "DragHangar5" and "SelectHangar5".
    const int n = View->Collection.Count();
    std::shared_ptr<HangarView> view = View->Collection.AddItem();
    NameElement(view->DragElement, _signalBus, "DragHangar" + std::to_string(n + 1));
    NameElement(view->SelectElement, _signalBus, "SelectHangar" + std::to_string(n + 1));
    view->SetIndex(n);
    // A location look may have arrived before this hangar did. OnLocationSettings remembers its
    // sprite, so a view added later matches the ones already on the board.
    if (_hangarSprite) view->SetHangarSprite(*_hangarSprite);
    view->Listen([this](const SignalHangarDrag& drag) { Guarded("A drag gesture", [&] { ForwardDrag(drag); }); },
                 [this](int index) { Guarded("A tap on a hangar", [&] { Use(index); }); });
    _hoverController->OnHangarAdded(view);
    // The new view may come after the buy button among the siblings, so the button is moved to the
    // end again after each addition.
    View->BuyButton.GetNode().SetAsLastSibling();
}

void HangarsController::RemoveView(int index) {
    std::shared_ptr<HangarView> view = ViewAt(index);
    if (!view) {
        core::Log::Warning(Tag, "No hangar view at " + std::to_string(index) + " to remove");
        return;
    }
    View->Collection.RemoveItem(view);
}

// Draws the item that a hangar has just received. A hangar without a view is skipped quietly, but
// an item that is null or no GameItem throws, as does an unexpected item type.
void HangarsController::DrawItem(const SignalHangarItemAdd& signal) {
    std::shared_ptr<HangarView> view = FindView(signal.HangarIndex);
    if (!view) return;
    const auto* item = dynamic_cast<const GameItem*>(signal.Item.get());
    if (!item) throw core::ArgumentOutOfRangeException("Item", "The item of hangar " + std::to_string(signal.HangarIndex) +
                                                                   " is no board item");
    Sprite sprite;
    switch (item->Type()) {
        case ItemType::Box: {
            view->Animator->SetTrigger("Drop");
            sprite = _icons->Get(std::string("Box") + BoxTypeName(static_cast<const Box&>(*item).BoxType));
            break;
        }
        case ItemType::Unit: {
            const auto& unit = static_cast<const Unit&>(*item);
            // A unit without a model is drawn with the sprite of level 0.
            sprite = _spriteUnits->Get(unit.Model ? unit.Model->Level : 0);
            switch (signal.Type) {
                case HangarItemAddType::Merge: {
                    // The hangar takes no drags or taps while the merge plays. MergeFinish, called
                    // from the timer below, opens it again.
                    view->SetDragable(false);
                    view->SetInteractable(false);
                    view->Animator->Play("ItemMerge", -1, 0.0f);
                    // Held weakly, so that a pending timer does not keep a removed view alive. If
                    // the view is gone when the timer fires, the merge effects and the upgrade
                    // signal are skipped.
                    std::weak_ptr<HangarView> weak = view;
                    // The timer fires halfway through the clip: a clip of 1 second would bring the
                    // burst and the sound after 0.5 seconds.
                    view->RunAnimationTimer(_scheduler->Timer(view->Animator->GetClipLength("ItemMerge") / 2.0f, [this, weak] {
                        if (auto target = weak.lock()) MergeFinish(target);
                    }));
                    break;
                }
                case HangarItemAddType::Add:
                    view->Animator->SetTrigger("Add");
                    if (unit.IsWorking) view->SetTint(TintType::Working);
                    break;
                // A swap plays no animation and only changes the sprite.
                case HangarItemAddType::Swap:
                    break;
            }
            break;
        }
        default:
            throw core::ArgumentOutOfRangeException("Type", "Unexpected item type: " +
                                                                std::to_string(static_cast<int>(item->Type())));
    }
    // This runs straight away for a merge too, so the sprite is already set when the timer reaches
    // MergeFinish.
    view->SetItemSprite(sprite);
    view->SetVisibility(true);
}

void HangarsController::MergeFinish(const std::shared_ptr<HangarView>& view) {
    view->ParticleSystem->Simulate(0.0f, true, true);
    view->ParticleSystem->Play();
    _sounds->PlayRandomSound({"Merge1", "Merge2"});
    view->SetDragable(true);
    view->SetInteractable(true);
    const int index = view->GetIndex();
    view->StopAnimationTimer();
    // Fired last, when the hangar accepts drags and taps again, so a listener that throws cannot
    // leave it locked. HangarsFxController answers this signal by sending experience flying from
    // the hangar.
    _signalBus->Fire(SignalHangarUprgade(index));
}

// The view itself stays in the collection, and DrawItem makes it visible again with the next item.
void HangarsController::HideItem(int hangarIndex) {
    if (auto view = FindView(hangarIndex)) view->SetVisibility(false);
}

void HangarsController::OnTrackUnit(const SignalTrackUnit& signal) {
    if (!signal.WorkingUnit || !signal.WorkingUnit->Unit) {
        core::Log::Warning(Tag, "A track signal without its unit is skipped");
        return;
    }
    // The signal names a unit and not a hangar, so the hangar holding the unit is looked up first
    // and its index then leads to the view. A missing view only means that no tint changes.
    const auto& hangar = _hangarsManager->Get(*_profile, *signal.WorkingUnit->Unit);
    const int index = _hangarsManager->GetIndex(*_profile, *hangar);
    std::shared_ptr<HangarView> view = FindView(index);
    switch (signal.Type) {
        case TrackActionType::Add:
            if (view) view->SetTint(TintType::Working);
            break;
        case TrackActionType::Remove:
            if (view) view->SetTint(TintType::Default);
            break;
        case TrackActionType::None:
            break;
        default:
            throw core::ArgumentOutOfRangeException("type");
    }
}

void HangarsController::OnTutorialComplete(const std::string& name) {
    if (name == "Merge" || name == "MergeLevelUp") DragableAll();
}

void HangarsController::OnLocationSettings(const SignalLocationSettings& signal) {
    // A look without a hangar sprite keeps the screen's own pad.
    if (signal.LocationStyleVo.GameLocationHangar.Name.empty()) return;
    _hangarSprite = signal.LocationStyleVo.GameLocationHangar;
    for (const auto& view : View->Collection.GetItems()) view->SetHangarSprite(*_hangarSprite);
}

// An empty hangar does nothing. A box is used only after its opening animation, while a unit is
// used at once, and only if it is working, so a tap on an idle unit has no effect.
void HangarsController::Use(int index) {
    const auto& hangar = _hangarsManager->Get(*_profile, index);
    const auto& item = hangar->GetItem();
    if (!hangar->IsBusy || !item) return;
    switch (item->Type()) {
        case ItemType::Box: {
            std::shared_ptr<HangarView> view = FindView(index);
            // The opening is timed by the view's animation, so without a view the box stays
            // unopened.
            if (!view) {
                core::Log::Warning(Tag, "No hangar view for the box of hangar " + std::to_string(index));
                return;
            }
            OpenBox(view, index);
            break;
        }
        case ItemType::Unit:
            if (static_cast<const Unit&>(*item).IsWorking) hangar->Use();
            break;
        default:
            throw core::ArgumentOutOfRangeException("Type", "Unexpected item type: " +
                                                                std::to_string(static_cast<int>(item->Type())));
    }
}

void HangarsController::OpenBox(const std::shared_ptr<HangarView>& view, int index) {
    // Taps stay off until the timer's callback turns them on, so that tapping again during the
    // clip does not start a second opening.
    view->SetInteractable(false);
    view->Animator->SetTrigger("Open");
    // The timer keeps this hangar itself, so it uses the box's hangar without looking the index up
    // again when it fires.
    std::shared_ptr<Hangar> hangar = _hangarsManager->Get(*_profile, index);
    std::weak_ptr<HangarView> weak = view;
    // The box is used when the clip's full length has passed, not at the tap. If the view has gone
    // by then, the callback returns before Use and the box is not opened.
    view->RunAnimationTimer(_scheduler->Timer(view->Animator->GetClipLength("BoxOpen"), [this, weak, hangar] {
        auto target = weak.lock();
        if (!target) return;
        target->ParticleSystem->Simulate(0.0f, true, true);
        target->ParticleSystem->Play();
        hangar->Use();
        _sounds->PlaySound("OpenBox");
        target->SetInteractable(true);
        target->StopAnimationTimer();
    }));
}

// Lets one drag through at a time. Once hangar 2 has begun a drag, events from hangar 5 are
// dropped until hangar 2 sends its End or the focus is lost.
void HangarsController::ForwardDrag(const SignalHangarDrag& drag) {
    // The rest of a gesture whose drag ended on focus loss moves nothing.
    if (_cancelledDrag) {
        // Say the drag of hangar 3 was cancelled: its further Drag events are swallowed, and its
        // End is swallowed too but clears the mark, so the next gesture of hangar 3 passes.
        if (drag.DragState != DragState::Begin && drag.FromHangarIndex == *_cancelledDrag) {
            if (drag.DragState == DragState::End) _cancelledDrag.reset();
            return;
        }
        // A new Begin, or an event from another hangar, shows that the cancelled gesture is over,
        // so the mark is dropped and the event is handled normally.
        _cancelledDrag.reset();
    }
    if (_dragableState && _dragableState->FromHangarIndex != drag.FromHangarIndex) return;
    if (drag.DragState == DragState::Begin) _dragableState = drag;
    // The gate opens before the End is fired, so a listener that throws cannot block later drags.
    if (drag.DragState == DragState::End) _dragableState.reset();
    _signalBus->Fire(drag);
}

// Ends a running drag when the focus is lost, since its release may never be delivered. The End
// made here names no target hangar and carries the position recorded at Begin, because Drag events
// do not update _dragableState.
void HangarsController::OnHasFocus(bool hasFocus) {
    if (hasFocus || !_dragableState) return;
    const SignalHangarDrag end(_dragableState->FromHangarIndex, HangarHelper::NoObject, DragState::End,
                               _dragableState->DragPosition);
    // Both marks change before the signal goes out. Even if a listener throws, the gate is open
    // and the rest of the held gesture is ignored.
    _cancelledDrag = _dragableState->FromHangarIndex;
    _dragableState.reset();
    try {
        _signalBus->Fire(end);
    } catch (const std::exception& error) {
        core::Log::Error(Tag, std::string("The drag end on focus loss failed: ") + error.what());
    }
}

void HangarsController::OnDragState(const SignalHangarDragState& signal) {
    const auto& source = _hangarsManager->Get(*_profile, signal.fromHangarIndex)->GetItem();
    if (!source || source->Type() != ItemType::Unit) return;
    const auto& unit = static_cast<const Unit&>(*source);
    const int count = View->Collection.Count();
    switch (signal.State) {
        case DragState::Begin: {
            if (auto view = ViewAt(signal.fromHangarIndex)) view->SetItemTransparency(TintType::Working);
            const int level = unit.Model ? unit.Model->Level : 0;
            for (int i = 0; i < count; ++i) {
                if (!_hangarsManager->IsOccupied(*_profile, i)) continue;
                const auto& item = _hangarsManager->Get(*_profile, i)->GetItem();
                if (!item || item->Type() != ItemType::Unit) continue;
                const auto& other = static_cast<const Unit&>(*item);
                // With a level 4 unit dragged from hangar 1, an idle level 4 unit in hangar 3
                // lights up, while a working level 4 unit or an idle level 5 unit does not. The Id
                // check leaves out the dragged unit itself.
                if (other.Id == unit.Id || other.IsWorking || !other.Model || other.Model->Level != level) continue;
                ViewAt(i)->SetBorderActivity(true);
            }
            break;
        }
        case DragState::End:
            for (const auto& view : View->Collection.GetItems()) view->SetBorderActivity(false);
            if (auto view = ViewAt(signal.fromHangarIndex)) view->SetItemTransparency(TintType::Default);
            break;
        case DragState::Drag:
            break;
    }
}

// Finds the first two idle units of equal level, in the order of the profile's unit list, and
// returns their hangar indices. For idle units of levels 2, 3 and 2 it picks the first and the
// third. Both results stay empty when there is no such pair.
void HangarsController::GetMergable(std::optional<int>& first, std::optional<int>& second) const {
    first.reset();
    second.reset();
    const auto& units = _profile->Units;
    for (size_t i = 0; i < units.size(); ++i) {
        if (!units[i] || units[i]->IsWorking || !units[i]->Model) continue;
        for (size_t j = i + 1; j < units.size(); ++j) {
            if (!units[j] || units[j]->IsWorking || !units[j]->Model) continue;
            if (units[j]->Model->Level != units[i]->Model->Level) continue;
            const int a = FindHangarIndex(units[i]->Id);
            const int b = FindHangarIndex(units[j]->Id);
            // A unit in the profile's list need not stand in a hangar. Such a pair is passed over
            // and the search goes on.
            if (a == -1 || b == -1) continue;
            first = a;
            second = b;
            return;
        }
    }
}

// Here unitIndex is the position of the hangar, not a place in the unit list. When nothing matches
// it ends up equal to the number of hangars, so callers must check the returned pointer before
// using it.
std::shared_ptr<Unit> HangarsController::GetUnitWithState(bool isWorking, int& unitIndex) const {
    const auto& hangars = _profile->Hangars;
    for (unitIndex = 0; unitIndex < static_cast<int>(hangars.size()); ++unitIndex) {
        const auto& item = hangars[static_cast<size_t>(unitIndex)]->GetItem();
        if (!item || item->Type() != ItemType::Unit) continue;
        auto unit = std::static_pointer_cast<Unit>(item);
        if (unit->IsWorking == isWorking) return unit;
    }
    return nullptr;
}

// Only turns dragging on; views left out of the list keep their state, and positions without a
// view are skipped.
void HangarsController::SetDragable(const std::vector<int>& indices) {
    for (int index : indices) {
        if (auto view = ViewAt(index)) view->SetDragable(true);
    }
}

// Reaches the views present at the time of the call.
void HangarsController::DragableAll() {
    for (const auto& view : View->Collection.GetItems()) view->SetDragable(true);
}

// Compares the id with whatever item a hangar holds, box or unit, and gives -1 when no hangar
// holds it.
int HangarsController::FindHangarIndex(const Uid& id) const {
    const auto& hangars = _profile->Hangars;
    for (size_t i = 0; i < hangars.size(); ++i) {
        const auto& item = hangars[i]->GetItem();
        if (item && item->Id == id) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tindrel
