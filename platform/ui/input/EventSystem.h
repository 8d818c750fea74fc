#pragma once

#include <memory>
#include <vector>

#include "platform/ui/events/IRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/input/Touch.h"
#include "platform/ui/scene/Vector2.h"

namespace tindrel::ui {

class Node;

// Turns pointer input (screen pixels, y upwards) into events on the nodes
// under the pointer. A press goes to the nearest pointer-down handler from
// the top hit upwards (or, without one, the nearest click handler); moving
// the pressed pointer past DragThreshold begins a drag on the nearest drag
// handler, which then gets every move and the end; a release goes up to the
// pressed node, and counts as a click when it lands on the same click handler
// without a drag in between. Hover enter and exit follow the top hit.
// Every handler runs at an engine boundary (guarded), and one that destroys or
// deactivates a node mid-delivery leaves the rest of the sequence safe.
class EventSystem {
public:
    EventSystem();

    float DragThreshold = 10.0f;

    // Raycasters are held weakly; equal sorting orders keep the order added.
    void AddRaycaster(std::shared_ptr<IRaycaster> raycaster);
    void RemoveRaycaster(const IRaycaster& raycaster);

    // Asks every active raycaster, highest sorting order first, then sorts the
    // hits: sorting order, then depth, higher first. Fills `results`.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // The pointer went away (a finger lifted off the screen's edge, the mouse
    // left the window): a drag ends, hover exits, the pointer is forgotten.
    void PointerCancel(int pointerId);

    // Switched off, no pointer event reaches the UI: pointers held down are
    // cancelled at once (a press ends with its up, a drag with its end, hover
    // with its exit) and input is ignored until it is switched on again, so
    // no gesture is left half done on either side of the switch.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    // The pointer's state; none for a pointer never seen or forgotten.
    const PointerEventData* Pointer(int pointerId) const;

    // The pointers held down during this frame, oldest press first, each with
    // its phase: a press of this frame is Began (also when it was let go in
    // the same frame, so a quick tap is seen once), then Moved or Stationary,
    // and Ended or Canceled in the frame it goes. The screen's touches are
    // recorded also while UI input is switched off. EndFrame ages them.
    const std::vector<Touch>& Touches() const { return _touches; }
    void EndFrame();

private:
    struct Entry {
        std::weak_ptr<IRaycaster> Raycaster;
        std::size_t Added = 0;
    };

    PointerEventData& PointerState(int pointerId);
    // Whether the pointer's state is still kept (handlers may forget it).
    bool Holds(const PointerEventData& pointer) const;
    void Cast(PointerEventData& pointer, Vector2 position);
    void UpdateHover(PointerEventData& pointer);
    bool InChain(const Node* node) const;
    void ExitAll(PointerEventData& pointer);
    void ProcessDrag(PointerEventData& pointer);
    void EndDrag(PointerEventData& pointer);
    void Forget(int pointerId);
    Touch* FindTouch(int pointerId);
    void TouchDown(int pointerId, Vector2 position);
    void TouchMoved(int pointerId, Vector2 position);
    void TouchLifted(int pointerId, Vector2 position, TouchPhase phase);

    std::vector<Entry> _raycasters;
    std::size_t _added = 0;
    std::vector<Entry> _ordered;
    std::vector<RaycastResult> _hits;
    // Boxed so that a handler adding a pointer never moves one being delivered.
    std::vector<std::unique_ptr<PointerEventData>> _pointers;
    // The pointer whose release handlers are running, if any.
    const PointerEventData* _releasing = nullptr;
    std::vector<std::shared_ptr<Node>> _hoverChain;
    bool _enabled = true;
    std::vector<Touch> _touches;
    // Touches let go this frame, dropped by EndFrame; parallel to _touches.
    std::vector<bool> _lifted;
};

}  // namespace tindrel::ui
