#pragma once

#include <memory>

#include "platform/rx/Subject.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"

namespace tindrel::ui {

class Node;

// An on/off switch: a click flips it while it is interactable. Its checkmark
// node, if set, is active exactly while the toggle is on.
class Toggle final : public Component, public IPointerClickHandler {
public:
    bool Interactable = true;
    std::weak_ptr<Node> Checkmark;

    bool IsOn() const { return _isOn; }
    // Announces the new value when it changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);
    const rx::IObservable<bool>& OnValueChanged() const { return _onValueChanged; }
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowCheckmark() const;

    bool _isOn = false;
    rx::Subject<bool> _onValueChanged;
};

}  // namespace tindrel::ui
