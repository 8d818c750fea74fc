#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/notifications/AlertType.h"
#include "monetisation/notifications/INotificationService.h"
#include "monetisation/notifications/INotificationsManager.h"
#include "monetisation/notifications/NotificationSettings.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

class IDataService;
class ILocalizationProvider;
class ITimeProvider;

// The rules of the four local notifications: each kind has at most one
// pending, scheduling a kind cancels its earlier one, coming to the
// foreground cancels the offline-earnings one and reports the notification
// that opened the app. Delays are measured on the game's (server) clock; the
// kinds that need it schedule nothing until the clock is set. The ids handed
// out and the pending ids of each kind are stored, so a later run cancels
// what an earlier one scheduled.
class NotificationsManager final : public INotificationsManager, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<INotificationsManager>;
    using Deps = di::Inject<di::SignalBus, IDataService, ILocalizationProvider, NotificationSettings,
                            INotificationService, ITimeProvider>;

    // The last id before any is stored; the first handed out is one more.
    static constexpr int32_t InitialLastId = 10;

    NotificationsManager(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> data,
                         std::shared_ptr<ILocalizationProvider> localization,
                         std::shared_ptr<NotificationSettings> settings, std::shared_ptr<INotificationService> service,
                         std::shared_ptr<ITimeProvider> time);

    void Initialize() override;
    void Dispose() override;

    void Listen() override;
    int32_t SendAlert(core::TimeSpan delay, const std::string& header, const std::string& text,
                      const std::string& callbackData) override;

    // The stored ids of a kind's list: decimal pieces joined by "|"; a piece
    // that is not one is skipped and logged.
    static std::vector<int32_t> ParseIds(std::string_view stored);

private:
    void OnAppFocus(bool isFocus);
    void ScheduleAlert(core::TimeSpan delay, AlertType type);
    void TryScheduleTournamentClosingAlert(int64_t updateAtMilliseconds);
    // Server milliseconds, or nothing (logged) while the clock is not set.
    bool Now(int64_t& now, std::string_view what) const;
    int32_t NextId();

    // Subscribes the handler to T; what it throws is logged and that one signal skipped.
    template <class T, class F>
    void On(F handler);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _data;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<NotificationSettings> _settings;
    std::shared_ptr<INotificationService> _service;
    std::shared_ptr<ITimeProvider> _time;
    rx::CompositeDisposable _disposable;
    int32_t _lastId = InitialLastId;
};

}  // namespace tindrel
