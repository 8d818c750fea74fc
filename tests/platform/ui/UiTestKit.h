/*
 * Helpers that give a test a canvas, boxes to point at and a record of the pointer events that
 * arrive. A test creates an EventSystem first, builds a CanvasRig on it, adds boxes below the
 * rig's Root and then sends pointer input through the EventSystem. Recorders append to a list that
 * the test owns, so the order of events across several nodes can be compared in one go.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/input/EventSystem.h"
#include "platform/ui/input/GraphicRaycaster.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Image.h"

namespace tindrel::testing {

// A screen canvas of 400 x 300 pixels with its raycaster registered.
struct CanvasRig {
    explicit CanvasRig(ui::EventSystem& events, int sortingOrder = 0, std::string name = "Canvas")
        : Root(ui::Node::Create(std::move(name))) {
        auto& canvas = Root->AddComponent<ui::Canvas>();
        canvas.SortingOrder = sortingOrder;
        canvas.SetScreenSize({400.0f, 300.0f});
        auto& raycaster = Root->AddComponent<ui::GraphicRaycaster>();
        // The shared pointer points at the raycaster but shares ownership of the Root node,
        // because the component lives in the node and has no owner of its own to hand out.
        events.AddRaycaster(std::shared_ptr<ui::IRaycaster>(Root, &raycaster));
    }

    std::shared_ptr<ui::Node> Root;
};

// A child with a raycast-target image, `size` pixels, its centre at `centre`
// in its parent's rect measured from the parent's lower-left corner.
inline ui::Node& AddBox(ui::Node& parent, std::string name, ui::Vector2 centre, ui::Vector2 size) {
    ui::Node& node = parent.AddChild(std::move(name));
    auto& transform = node.Transform();
    // With both anchors on the parent's lower-left corner, the anchored position is measured from
    // there. The anchors span no area, so SizeDelta is the full size of the box.
    transform.AnchorMin = transform.AnchorMax = {0.0f, 0.0f};
    transform.SizeDelta = size;
    transform.AnchoredPosition = centre;
    node.AddComponent<ui::Image>();
    return node;
}

// Writes "<node>:<event>" for every pointer event it receives; Then runs after
// the matching event is recorded ("down", "up", ...).
class EventRecorder final : public ui::Component,
                            public ui::IPointerEnterHandler,
                            public ui::IPointerExitHandler,
                            public ui::IPointerDownHandler,
                            public ui::IPointerUpHandler,
                            public ui::IPointerClickHandler,
                            public ui::IBeginDragHandler,
                            public ui::IDragHandler,
                            public ui::IEndDragHandler {
public:
    // Only a reference is kept, so the list must outlive the recorder. Several recorders may share
    // one list.
    explicit EventRecorder(std::vector<std::string>& lines) : _lines(lines) {}

    // Compared with the bare event name, without the node's name in front.
    std::string On;
    std::function<void()> Then;

    void OnPointerEnter(ui::PointerEventData&) override { Record("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { Record("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { Record("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Record("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Record("click"); }
    void OnBeginDrag(ui::PointerEventData&) override { Record("begin"); }
    void OnDrag(ui::PointerEventData&) override { Record("drag"); }
    void OnEndDrag(ui::PointerEventData&) override { Record("end"); }

private:
    void Record(const std::string& event) {
        // The line is added before Then runs, so the callback already finds its own event in the
        // list. It runs again on each further match.
        _lines.push_back(GetNode().Name() + ":" + event);
        if (event == On && Then) Then();
    }

    std::vector<std::string>& _lines;
};

}  // namespace tindrel::testing
