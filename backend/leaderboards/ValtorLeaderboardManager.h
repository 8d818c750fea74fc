#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/content/settings/ILeaderboardSettingDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Scheduler.h"
#include "webapi/records/HardCurrencyLeaderboardReply.h"

namespace tindrel {

// The platform-currency tournament: asks for its board every
// ValtorLeaderboardUpdateInterval + 1 seconds, keeps the time left until the
// tournament's end as text, and asks again ten seconds after the end.
//
// The end the backend gives is a time of its own clock, so the countdown reads
// the server clock; the text changes once a second, on the refresh tick.
class ValtorLeaderboardManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<di::SignalBus, IValtorApiManager, ILeaderboardSettingDatabase, ITimeProvider, rx::Scheduler>;

    static constexpr float RefreshDelaySeconds = 10.0f;

    ValtorLeaderboardManager(std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<IValtorApiManager> valtorApiManager,
                             std::shared_ptr<ILeaderboardSettingDatabase> settings,
                             std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<rx::Scheduler> scheduler);

    // "hh:mm:ss" with all the hours of the span; empty until a board with a future end arrives.
    const rx::IReadOnlyReactiveProperty<std::string>& TimeLeft() const { return _timeLeft; }

    void Initialize() override;
    void Dispose() override;

    // The span as the tournament window shows it: hours (whole days included), minutes, seconds.
    static std::string FormatTimeLeft(int64_t seconds);

private:
    void OnBoard(const HardCurrencyLeaderboardReply& reply);
    void RefreshTick();
    void UpdateTimeLeft();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<ILeaderboardSettingDatabase> _settings;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::ReactiveProperty<std::string> _timeLeft;
    // Server milliseconds.
    int64_t _tournamentTimeEnd = 0;
    bool _timerActive = false;
    int _refreshFrequency = 0;
    int _tournamentRefreshFrequencyConst = 0;
    rx::Disposable _refreshDelayTimer;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
