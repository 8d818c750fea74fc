#pragma once

#include <memory>

#include "ui/framework/windows/LocalizedText.h"
#include "ui/framework/windows/ScreenView.h"

namespace tindrel {

// The toast line: one short message over every window. Its screen sits on
// the scene's notifications canvas, drawn above the window canvas.
class GameplayNotificationsView final : public ScreenView {
public:
    // The key of the notifications canvas among the scene's canvases.
    static constexpr int CanvasKey = 2;

    explicit GameplayNotificationsView(std::shared_ptr<ui::Node> root)
        : ScreenView(std::move(root)), NotificationText(BindText("Panel/NotificationText")) {}

    const std::shared_ptr<LocalizedText> NotificationText;
};

}  // namespace tindrel
