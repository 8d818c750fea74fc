#pragma once

#include <functional>
#include <memory>

#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/ui/events/PointerHandlers.h"
#include "platform/ui/scene/Component.h"
#include "platform/ui/scene/Vector2.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The catcher's part that takes the pointer: a click on it reports the screen position.
class WorldSpaceClickCatcher final : public ui::Component, public ui::IPointerClickHandler {
public:
    void OnPointerClick(ui::PointerEventData& eventData) override;
    rx::ReactiveCommand<ui::Vector2>& Command() { return _command; }

private:
    rx::ReactiveCommand<ui::Vector2> _command;
};

// A full-screen transparent catcher under every other view of the HUD: a tap
// that no view above takes is a tap on the game world, reported as the
// pointer's screen position (pixels, y up).
class WorldSpaceUiView final : public ScreenView {
public:
    explicit WorldSpaceUiView(std::shared_ptr<ui::Node> root);

    // The subscription ends with the handle, or with the view's node.
    [[nodiscard]] rx::Disposable Subscribe(std::function<void(const ui::Vector2&)> callback);

private:
    std::weak_ptr<ui::Component> _catcher;
};

}  // namespace tindrel
