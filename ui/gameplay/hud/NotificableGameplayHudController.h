/*
 * Binds the generic HUD fan-out to badge signals and the buttons that take them.
 */
#pragma once

#include "foundation/signals/SignalNotificationImage.h"
#include "platform/di/Inject.h"
#include "ui/gameplay/hud/HudFanOut.h"
#include "ui/gameplay/hud/INotificableButton.h"

namespace tindrel {

// A named array because a string literal cannot be a template argument; inline gives it one
// address across all files that include it.
inline constexpr char NotificableGameplayHudTag[] = "NotificableGameplayHudController";

// Hands every badge signal to every badge-aware button.
class NotificableGameplayHudController final
    : public HudFanOut<SignalNotificationImage, INotificableButton, &INotificableButton::Notification,
                       NotificableGameplayHudTag> {
public:
    using Interfaces = di::Types<IGameplayHudElement>;
    using Deps = di::Inject<di::SignalBus, di::All<INotificableButton>>;
    using HudFanOut::HudFanOut;
};

}  // namespace tindrel
