/*
 * Declares the controller behind the toast line. It offers no call for showing a message: other
 * code fires SignalGameplayNotification, and can ask IsShowing whether the line is taken. The
 * services it needs arrive through the constructor, whose parameters follow the order of Deps, and
 * are held for the controller's lifetime.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/hud/GameplayNotificationsView.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::di {
class SignalBus;
}
namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class ILocalizationProvider;
struct GamePlaySettings;
struct SignalGameplayNotification;

// The toast line: one localized message at a time over every window, for
// the settings' lifetime; messages that come while one shows are dropped.
class GameplayNotificationsController final : public UiController<GameplayNotificationsView>,
                                              public di::IInitializable,
                                              public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<GameplayNotificationsView, ILocalizationProvider, di::SignalBus, GamePlaySettings,
                            rx::Scheduler>;

    GameplayNotificationsController(std::shared_ptr<GameplayNotificationsView> view,
                                    std::shared_ptr<ILocalizationProvider> localization,
                                    std::shared_ptr<di::SignalBus> signalBus,
                                    std::shared_ptr<GamePlaySettings> settings,
                                    std::shared_ptr<rx::Scheduler> scheduler);

    int Order() const override { return 0; }
    void Initialize() override;
    void Dispose() override;
    bool IsShowing() const { return _isShowing; }

private:
    void OnNotification(const SignalGameplayNotification& signal);
    // The message's text; a key the table lacks shows as itself.
    std::string TextOf(const std::string& key);
    void Close();

    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<GamePlaySettings> _settings;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // Set once a message's text is ready and cleared by Close; in between, OnNotification returns
    // at once.
    bool _isShowing = false;
    // Holds the close of the current toast. It is kept apart from _disposable because each toast
    // replaces it, while the signal subscription lasts until Dispose.
    rx::Disposable _timer;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
