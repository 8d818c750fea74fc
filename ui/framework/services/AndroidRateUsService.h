/*
 * Declares a rating prompt that is bound as IRateUsService and has a dispose hook for its pending
 * timer. The decision rests on saved values, the network time and the injected settings.
 */
#pragma once

#include <memory>

#include "foundation/content/settings/GamePlaySettings.h"
#include "foundation/content/settings/IGameSettingsDatabase.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "ui/framework/services/IRateUsService.h"

namespace tindrel {

class AndroidRateUsService final : public IRateUsService, public di::IDisposeHook {
public:
    // The name sent with SignalWindowOpen when the delay has run out.
    static constexpr const char* RateUsWindow = "RateUsWindow";

    using Interfaces = di::Types<IRateUsService>;
    using Deps = di::Inject<di::SignalBus, IDataService, ITimeProvider, IGameSettingsDatabase, GamePlaySettings,
                            rx::Scheduler>;

    // The parameters follow the order of Deps; change both together. All six pointers must be set,
    // as the methods dereference them unchecked.
    AndroidRateUsService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<IDataService> dataService,
                         std::shared_ptr<ITimeProvider> timeProvider,
                         std::shared_ptr<IGameSettingsDatabase> gameSettingsDatabase,
                         std::shared_ptr<GamePlaySettings> gamePlaySettings, std::shared_ptr<rx::Scheduler> scheduler);

    // Does nothing after a rejection or within the cooldown. Otherwise a timer opens the window,
    // so callers shouldn't expect it to be open on return.
    void ShowRateUs() override;
    // The rejection goes to the data service, and nothing in this class removes it.
    void RejectRateUs() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<IGameSettingsDatabase> _gameSettingsDatabase;
    std::shared_ptr<GamePlaySettings> _gamePlaySettings;
    std::shared_ptr<rx::Scheduler> _scheduler;
    // Kept as a member so that Dispose can end a timer that has not fired yet.
    rx::Disposable _delay;
};

}  // namespace tindrel
