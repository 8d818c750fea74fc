/*
 * Implements the tutorial elements by turning highlight and reset calls into signals on the bus.
 * Each call first asks the shared base for the bus and does nothing more when there is none.
 * Select elements build their position in two steps, a base position that subclasses may replace
 * and then the flippable offset.
 */
#include "ui/framework/windows/TutorialElementViews.h"

#include <cmath>
#include <utility>

#include "foundation/signals/ElementState.h"
#include "foundation/signals/SignalTutorialDrag.h"
#include "foundation/signals/SignalTutorialSelect.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/ui/scene/Node.h"

namespace tindrel {

namespace {
constexpr const char* Tag = "ElementView";
// How far left of its object a flippable element reports itself, in world units.
constexpr float FlippableOffset = 100.0f;
}  // namespace

void TutorialElementView::Initialize(std::shared_ptr<di::SignalBus> signalBus, std::optional<std::string> name) {
    _signalBus = std::move(signalBus);
    // Without a name, the one given at construction stays.
    if (name) _name = std::move(*name);
}

di::SignalBus* TutorialElementView::Bus(const char* operation) const {
    // The caller gets null after the warning, so each one tests the result before firing.
    if (_signalBus == nullptr) {
        core::Log::Warning(Tag, "The element \"" + _name + "\" is not set up; its " + operation + " is skipped");
    }
    return _signalBus.get();
}

void DragElementView::Highlight() {
    if (auto* bus = Bus("highlight")) bus->Fire(SignalTutorialDrag(ElementState::Highlight, "", ""));
}

void DragElementView::Highlight(const std::string& start, const std::string& end) {
    if (auto* bus = Bus("highlight")) bus->Fire(SignalTutorialDrag(ElementState::Highlight, start, end));
}

void DragElementView::Reset() {
    if (auto* bus = Bus("reset")) bus->Fire(SignalTutorialDrag(ElementState::Reset, "", ""));
}

std::array<float, 3> SelectElementView::BasePosition() const { return UiElementView::Position(); }

std::array<float, 3> SelectElementView::Position() const {
    std::array<float, 3> position = BasePosition();
    if (_flippable) {
        // The offset turns with the object, so it follows the object's own left. At rotation 0 the
        // position moves by -100 in x; at 90 degrees it moves by -100 in y and practically nothing
        // in x.
        const float radians = GetNode().WorldRotation() * 3.14159265358979f / 180.0f;
        position[0] -= FlippableOffset * std::cos(radians);
        position[1] -= FlippableOffset * std::sin(radians);
    }
    return position;
}

void SelectElementView::Highlight() {
    if (auto* bus = Bus("highlight")) bus->Fire(SignalTutorialSelect(_name, ElementState::Highlight, _flippable));
}

void SelectElementView::Reset() {
    if (auto* bus = Bus("reset")) bus->Fire(SignalTutorialSelect(_name, ElementState::Reset, _flippable));
}

// Passes no name on, so the element keeps its constructed name.
void CustomPositionElementView::Initialize(std::shared_ptr<di::SignalBus> signalBus, PositionFunction position) {
    TutorialElementView::Initialize(std::move(signalBus));
    _position = std::move(position);
}

// Replaces only the base step, so a flippable element still gets its offset on top of the
// function's result.
std::array<float, 3> CustomPositionElementView::BasePosition() const {
    return _position ? _position() : UiElementView::Position();
}

}  // namespace tindrel
