#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/framework/windows/ElementView.h"

namespace tindrel::di {
class SignalBus;
}

namespace tindrel {

// The element views that screens put on their touchable parts, so that a
// tutorial step finds them by name and highlights them. A highlight draws
// nothing itself: the element fires the tutorial signal that the overlay
// (finger, ring) draws. Until it is set up with the bus an element has
// nothing to fire on, so its highlight and reset are logged and skipped.
//
// Screen files name them by kind on an element mark:
//   {"type": "element", "name": "GameplayHudShop", "kind": "select"}
// kinds "drag", "select", "selectFlippable", "customPosition" and
// "customPositionFlippable" (ElementKinds knows them from the start).
class TutorialElementView : public ElementView {
public:
    using ElementView::ElementView;

    // The bus to fire on, and, when given, the element's name (a hangar's
    // elements are named when the hangar is added).
    void Initialize(std::shared_ptr<di::SignalBus> signalBus, std::optional<std::string> name = std::nullopt);
    bool IsInitialized() const { return _signalBus != nullptr; }

protected:
    // The bus, or none (logged) before Initialize.
    di::SignalBus* Bus(const char* operation) const;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
};

// Fires SignalTutorialDrag: the plain highlight with empty ends, the other with its two ends.
class DragElementView final : public TutorialElementView {
public:
    using TutorialElementView::TutorialElementView;
    void Highlight() override;
    void Highlight(const std::string& start, const std::string& end) override;
    void Reset() override;
};

// Fires SignalTutorialSelect with its name; a flippable one asks the finger
// to mirror and reports a position 100 world units to the left of its
// object, so the mirrored finger points at it.
class SelectElementView : public TutorialElementView {
public:
    explicit SelectElementView(std::string name, bool flippable = false)
        : TutorialElementView(std::move(name)), _flippable(flippable) {}
    // The form with two ends stays ElementView's: not supported.
    using TutorialElementView::Highlight;
    std::array<float, 3> Position() const override;
    void Highlight() override;
    void Reset() override;

protected:
    // The position before the flippable offset.
    virtual std::array<float, 3> BasePosition() const;

private:
    bool _flippable;
};

class SelectFlippableElementView final : public SelectElementView {
public:
    explicit SelectFlippableElementView(std::string name) : SelectElementView(std::move(name), true) {}
};

// A select element whose position a function gives (a marker over a
// world-space object); without a function, its object's world position.
class CustomPositionElementView : public SelectElementView {
public:
    using PositionFunction = std::function<std::array<float, 3>()>;
    explicit CustomPositionElementView(std::string name, bool flippable = false)
        : SelectElementView(std::move(name), flippable) {}
    void Initialize(std::shared_ptr<di::SignalBus> signalBus, PositionFunction position);

protected:
    std::array<float, 3> BasePosition() const override;

private:
    PositionFunction _position;
};

class CustomPositionFlippableElementView final : public CustomPositionElementView {
public:
    explicit CustomPositionFlippableElementView(std::string name) : CustomPositionElementView(std::move(name), true) {}
};

}  // namespace tindrel
