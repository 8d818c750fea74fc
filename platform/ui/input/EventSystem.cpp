/*
 * Keeps one boxed state per pointer and one Touch record per finger, and turns each input call
 * into handler calls on nodes. An event first casts the position through the raycasters, takes the
 * top hit, then runs press, drag or release logic and updates hover from that same hit. Handlers
 * may call back into this class, so state is written before many deliveries and looked up again
 * after them. Touch records are kept apart from the pointer states: they change even while input
 * is off and age only in EndFrame.
 */
#include "platform/ui/input/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Throw.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/input/ExecuteEvents.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/InputField.h"

namespace tindrel::ui {

namespace {

// Starting capacities, not limits: an eleventh pointer only makes the vector grow.
constexpr std::size_t ExpectedPointers = 10;
constexpr std::size_t ExpectedHits = 64;

// The event system's own records keep nothing alive: a node the tree let go is gone.
std::shared_ptr<Node> LiveShared(const std::weak_ptr<Node>& weak) {
    // Both checks are needed, since a destroyed node can still be held by someone else and would
    // lock successfully.
    auto node = weak.lock();
    return node && !node->IsDestroyed() ? node : nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    _pointers.reserve(ExpectedPointers);
    _hits.reserve(ExpectedHits);
    _hoverChain.reserve(ExpectedHits);
}

// Adding the same raycaster twice has no effect and keeps its first place among equal sorting
// orders.
void EventSystem::AddRaycaster(std::shared_ptr<IRaycaster> raycaster) {
    if (!raycaster) core::ThrowArgumentNullException("raycaster");
    for (const Entry& entry : _raycasters) {
        if (entry.Raycaster.lock() == raycaster) return;
    }
    _raycasters.push_back(Entry{raycaster, _added++});
    // RaycastAll puts at most one entry per raycaster in this list, so the room reserved here
    // spares it allocations during input.
    _ordered.reserve(_raycasters.size());
}

void EventSystem::RemoveRaycaster(const IRaycaster& raycaster) {
    std::erase_if(_raycasters, [&](const Entry& entry) {
        auto held = entry.Raycaster.lock();
        // Entries whose raycaster has died are swept out along with the one asked for.
        return !held || held.get() == &raycaster;
    });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    _ordered.clear();
    for (const Entry& entry : _raycasters) {
        auto raycaster = entry.Raycaster.lock();
        if (raycaster && raycaster->IsActive()) _ordered.push_back(entry);
    }
    // Insertion sort: few raycasters, stable, and no scratch memory.
    for (std::size_t i = 1; i < _ordered.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const int before = _ordered[j - 1].Raycaster.lock()->SortingOrder();
            const int after = _ordered[j].Raycaster.lock()->SortingOrder();
            // Stopping on equality keeps equal raycasters in the order added: orders 0, 5, 5
            // become 5, 5, 0 with the two fives unswapped.
            if (before >= after) break;
            std::swap(_ordered[j - 1], _ordered[j]);
        }
    }
    for (const Entry& entry : _ordered) {
        if (auto raycaster = entry.Raycaster.lock()) {
            const std::size_t first = results.size();
            engine::Guarded(ExecuteEvents::Tag, [&] { raycaster->Raycast(eventData, results); });
            // Numbers only what this raycaster appended: after three earlier hits its own get 3
            // and 4. If it shrank the list instead, the loop does not run and the remaining hits
            // keep their numbers.
            for (std::size_t i = first; i < results.size(); ++i) results[i].Index = i;
        }
    }
    std::erase_if(results, [](const RaycastResult& hit) { return !hit.IsValid(); });
    // Sorting order outranks depth: a hit with order 5 and depth 2 comes before one with order 1
    // and depth 9. std::sort is not stable by itself, so Index settles full ties.
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
        if (a.Depth != b.Depth) return a.Depth > b.Depth;
        return a.Index < b.Index;
    });
}

// Creates the state on first use, so a mouse that only hovers has one too. The reference stays
// good while other pointers are added, but ends when Forget erases this one.
PointerEventData& EventSystem::PointerState(int pointerId) {
    for (auto& pointer : _pointers) {
        if (pointer->PointerId == pointerId) return *pointer;
    }
    PointerEventData& pointer = *_pointers.emplace_back(std::make_unique<PointerEventData>());
    pointer.PointerId = pointerId;
    return pointer;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    for (const auto& pointer : _pointers) {
        if (pointer->PointerId == pointerId) return pointer.get();
    }
    return nullptr;
}

void EventSystem::Cast(PointerEventData& pointer, Vector2 position) {
    pointer.Delta = position - pointer.Position;
    // Must be set before the cast, because raycasters read the position from the event data; Delta
    // needs the old value, so it comes first.
    pointer.Position = position;
    RaycastAll(pointer, _hits);
    pointer.PointerCurrentRaycast = _hits.empty() ? RaycastResult{} : _hits.front();
    // The hit list holds the nodes; let go of them between events.
    _hits.clear();
}

bool EventSystem::InChain(const Node* node) const {
    for (const auto& held : _hoverChain) {
        if (held.get() == node) return true;
    }
    return false;
}

// Compares the previous hover list with the chain above the current hit, so it relies on a Cast
// just before it. Nodes in both get no event: moving from button A to its sibling B inside panel P
// sends exit to A and enter to B, and nothing to P. Hovered is rewritten only after the handlers,
// which therefore still see the old list.
void EventSystem::UpdateHover(PointerEventData& pointer) {
    // The new chain: the top hit and its ancestors, deepest first.
    _hoverChain.clear();
    for (Node* node = pointer.CurrentTarget(); node != nullptr && !node->IsDestroyed(); node = node->Parent()) {
        _hoverChain.push_back(node->shared_from_this());
    }
    // Exits first, deepest first, for live nodes the pointer left.
    for (std::size_t i = 0; i < pointer.Hovered.size(); ++i) {
        auto node = LiveShared(pointer.Hovered[i]);
        if (node && !InChain(node.get())) {
            ExecuteEvents::Execute<IPointerExitHandler>(node, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        }
    }
    // Indexed with a fresh bound each step: a handler that feeds the event system input may change the list.
    for (std::size_t i = 0; i < _hoverChain.size(); ++i) {
        // A copy, not a reference: it keeps the node alive even if a handler causes the chain to
        // be cleared.
        const std::shared_ptr<Node> node = _hoverChain[i];
        const bool wasHovered = std::any_of(pointer.Hovered.begin(), pointer.Hovered.end(),
                                            [&](const std::weak_ptr<Node>& held) { return held.lock() == node; });
        if (!wasHovered) {
            ExecuteEvents::Execute<IPointerEnterHandler>(node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer); });
        }
    }
    pointer.Hovered.resize(_hoverChain.size());
    for (std::size_t i = 0; i < _hoverChain.size(); ++i) pointer.Hovered[i] = _hoverChain[i];
    pointer.PointerEnter = _hoverChain.empty() ? std::weak_ptr<Node>() : std::weak_ptr<Node>(_hoverChain.front());
    // The chain holds strong references, so it is emptied to avoid keeping nodes alive between
    // events.
    _hoverChain.clear();
}

void EventSystem::ExitAll(PointerEventData& pointer) {
    for (std::size_t i = 0; i < pointer.Hovered.size(); ++i) {
        if (auto node = LiveShared(pointer.Hovered[i])) {
            ExecuteEvents::Execute<IPointerExitHandler>(node, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer); });
        }
    }
    pointer.Hovered.clear();
    pointer.PointerEnter.reset();
}

void EventSystem::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Switched before the cancelling, so input that a handler feeds in meanwhile is already
    // ignored by the UI.
    _enabled = enabled;
    if (enabled) return;
    // Cancelling may run handlers that add pointers: take the ids first.
    std::vector<int> ids;
    ids.reserve(_pointers.size());
    for (const auto& pointer : _pointers) ids.push_back(pointer->PointerId);
    for (int id : ids) Forget(id);
}

void EventSystem::PointerDown(int pointerId, Vector2 position, PointerButton button) {
    if (!_enabled) {
        TouchDown(pointerId, position);
        return;
    }
    PointerEventData& pointer = PointerState(pointerId);
    // A second press without a release first finishes the old one at its last known position, so
    // the pressed node gets its up before a new down.
    if (pointer.IsPressed) PointerUp(pointerId, pointer.Position);
    // After the release of a press without its up, which ends the old touch.
    TouchDown(pointerId, position);
    pointer.Button = button;
    Cast(pointer, position);
    // The distance from wherever the pointer was last seen is a jump, not a movement, so handlers
    // of a press see no delta.
    pointer.Delta = {};
    UpdateHover(pointer);

    // The press state is complete before any down handler runs, so a handler can change it, for
    // example clear UseDragThreshold to make the drag begin on the next move.
    pointer.IsPressed = true;
    pointer.PressPosition = position;
    pointer.PointerPressRaycast = pointer.PointerCurrentRaycast;
    pointer.EligibleForClick = true;
    pointer.Dragging = false;
    pointer.UseDragThreshold = true;
    Node* current = pointer.CurrentTarget();
    pointer.RawPointerPress = pointer.PointerCurrentRaycast.Target;

    // A press anywhere but the field being edited ends its editing, before the
    // press itself is delivered (a submit button then reads the final text).
    engine::Guarded(ExecuteEvents::Tag, [&] { InputField::PressedOn(current); });
    // Ending the edit can run handlers that switch input off, which erases this state; going on
    // would use a dangling reference.
    if (!Holds(pointer)) return;

    auto press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        current, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer); });
    // Without a down handler, the nearest click handler is remembered as pressed, though it gets
    // no down event, so that the release can still match it.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    pointer.PointerPress = press;
    // Looked up after the press: a press handler may have removed the node.
    pointer.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    pointer.PointerCurrentRaycast = RaycastResult{};
}

// The touch is recorded before the enabled check, so Touches follows the finger while the UI
// ignores it.
void EventSystem::PointerMove(int pointerId, Vector2 position) {
    TouchMoved(pointerId, position);
    if (!_enabled) return;
    PointerEventData& pointer = PointerState(pointerId);
    Cast(pointer, position);
    UpdateHover(pointer);
    if (pointer.IsPressed) ProcessDrag(pointer);
    // Held only for the handlers of this event.
    pointer.PointerCurrentRaycast = RaycastResult{};
}

void EventSystem::ProcessDrag(PointerEventData& pointer) {
    auto drag = LiveShared(pointer.PointerDrag);
    if (!drag) return;
    if (!pointer.Dragging) {
        const Vector2 moved = pointer.Position - pointer.PressPosition;
        // Measured from the press, not from the last move, so slow drags add up. With the default
        // threshold of 10, a press at (100, 100) moved to (106, 108) is exactly 10 away and begins
        // the drag; (106, 107) is about 9.2 away and does not.
        const bool beyond = std::hypot(moved.x, moved.y) >= DragThreshold;
        if (pointer.UseDragThreshold && !beyond) return;
        pointer.Dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer); });
    }
    // A drag takes the pointer from the pressed node: it will get no click.
    if (auto press = LiveShared(pointer.PointerPress); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    }
    // The pressed node has had its up, so it is dropped to keep the release from sending another.
    // When one node takes both press and drag, it stays and gets its up on release.
    if (LiveShared(pointer.PointerPress) != drag) pointer.PointerPress.reset();
    pointer.EligibleForClick = false;
    // Looked up again, because the begin or up handlers may have destroyed the node. The move that
    // begins a drag also delivers its first OnDrag.
    if (auto live = LiveShared(pointer.PointerDrag)) {
        ExecuteEvents::Execute<IDragHandler>(live, [&](IDragHandler& h) { h.OnDrag(pointer); });
    }
}

void EventSystem::EndDrag(PointerEventData& pointer) {
    auto drag = LiveShared(pointer.PointerDrag);
    const bool wasDragging = pointer.Dragging;
    // Cleared before the handler runs, so a nested call finds no drag and the end is delivered
    // once. A press that never became a drag just loses its candidate.
    pointer.Dragging = false;
    pointer.PointerDrag.reset();
    if (drag && wasDragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer); });
    }
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    TouchLifted(pointerId, position, TouchPhase::Ended);
    if (!_enabled) return;
    PointerEventData& pointer = PointerState(pointerId);
    // A release without a press, such as one after a cancel, only refreshes the hover.
    if (!pointer.IsPressed) {
        PointerMove(pointerId, position);
        return;
    }
    Cast(pointer, position);
    Node* current = pointer.CurrentTarget();

    auto press = LiveShared(pointer.PointerPress);
    // Tells Forget that this pointer's up is being delivered, so a cancel from inside the handler
    // does not send a second one.
    _releasing = &pointer;
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    // A handler that turns input off forgets every pointer, this one with it:
    // its release has then been delivered in full.
    if (!Holds(pointer)) return;
    auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    press = LiveShared(pointer.PointerPress);
    // A click needs the release to resolve to the node remembered at the press: pressing a
    // button's label and letting go over its icon both lead up to the button, while letting go
    // outside it does not. PointerPress is read again because the up handler may have destroyed
    // the node.
    if (press && press == clickHandler && pointer.EligibleForClick) {
        ++pointer.ClickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer); });
        if (!Holds(pointer)) return;
    }
    _releasing = nullptr;
    EndDrag(pointer);

    pointer.IsPressed = false;
    pointer.EligibleForClick = false;
    pointer.PointerPress.reset();
    pointer.RawPointerPress.reset();
    pointer.PointerPressRaycast = RaycastResult{};
    // Hover comes last, so a node released outside its bounds gets its up before its exit.
    UpdateHover(pointer);
    // Held only for the handlers of this event.
    pointer.PointerCurrentRaycast = RaycastResult{};
}

void EventSystem::PointerCancel(int pointerId) {
    // A cancel carries no position, so the touch ends where it was last seen.
    if (Touch* touch = FindTouch(pointerId)) TouchLifted(pointerId, touch->Position, TouchPhase::Canceled);
    if (!_enabled) return;
    Forget(pointerId);
}

// Compares addresses only and never reads the state, so it can be asked about a reference whose
// pointer may be gone.
bool EventSystem::Holds(const PointerEventData& pointer) const {
    return std::any_of(_pointers.begin(), _pointers.end(), [&](const auto& p) { return p.get() == &pointer; });
}

// Closes whatever is open in a fixed order: up, end of drag, hover exits, and no click. The state
// stays in the list until the handlers have run.
void EventSystem::Forget(int pointerId) {
    auto it = std::find_if(_pointers.begin(), _pointers.end(), [&](const auto& p) { return p->PointerId == pointerId; });
    if (it == _pointers.end()) return;
    PointerEventData& pointer = **it;
    // A pointer forgotten from inside its own release has had its up already.
    const bool releasing = _releasing == &pointer;
    if (releasing) _releasing = nullptr;
    if (auto press = LiveShared(pointer.PointerPress); press && pointer.IsPressed && !releasing) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer); });
    }
    EndDrag(pointer);
    ExitAll(pointer);
    // Handlers may have added pointers: find it again before erasing.
    std::erase_if(_pointers, [&](const auto& p) { return p->PointerId == pointerId; });
}

// The result points into _touches, so it must not be kept across a new touch or EndFrame.
Touch* EventSystem::FindTouch(int pointerId) {
    for (Touch& touch : _touches) {
        if (touch.FingerId == pointerId) return &touch;
    }
    return nullptr;
}

void EventSystem::TouchDown(int pointerId, Vector2 position) {
    if (Touch* touch = FindTouch(pointerId)) {
        // Pressed again: lifted earlier this frame, or a press without its release.
        touch->Position = position;
        touch->Phase = TouchPhase::Began;
        // The distance from the start of _touches is the touch's index, which selects its flag in
        // the parallel list.
        _lifted[static_cast<std::size_t>(touch - _touches.data())] = false;
        return;
    }
    _touches.push_back(Touch{pointerId, position, TouchPhase::Began});
    _lifted.push_back(false);
}

void EventSystem::TouchMoved(int pointerId, Vector2 position) {
    Touch* touch = FindTouch(pointerId);
    if (touch == nullptr || _lifted[static_cast<std::size_t>(touch - _touches.data())]) return;
    touch->Position = position;
    // Began outlasts moves in the same frame, so a reader that looks once per frame does not miss
    // the press.
    if (touch->Phase != TouchPhase::Began) touch->Phase = TouchPhase::Moved;
}

void EventSystem::TouchLifted(int pointerId, Vector2 position, TouchPhase phase) {
    Touch* touch = FindTouch(pointerId);
    if (touch == nullptr) return;
    touch->Position = position;
    // A tap that starts and ends within one frame stays Began and is dropped by EndFrame without
    // showing Ended.
    if (touch->Phase != TouchPhase::Began) touch->Phase = phase;
    _lifted[static_cast<std::size_t>(touch - _touches.data())] = true;
}

// Call it once per frame, after everything that reads Touches. Kept touches slide down in place
// and keep their order: with flags true, false, false, the second and third move to slots 0 and 1
// and two remain. They read Stationary until the next move.
void EventSystem::EndFrame() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        if (_lifted[i]) continue;
        _touches[kept] = _touches[i];
        _touches[kept].Phase = TouchPhase::Stationary;
        _lifted[kept] = false;
        ++kept;
    }
    _touches.resize(kept);
    _lifted.resize(kept);
}

}  // namespace tindrel::ui
