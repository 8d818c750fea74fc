#pragma once

#include <memory>
#include <vector>

#include "foundation/interfaces/ISurveyService.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

namespace tindrel {

class ISurveySettingsDatabase;
class ISettingsService;
class IValtorApiManager;
struct SignalContentUnlocked;

namespace di {
class SignalBus;
}
namespace rx {
class Scheduler;
}

// The survey offer walls of the game scene. A provider's reward opens the
// survey reward window and, a few seconds later, asks the backend for a token
// validation, whose reply brings the balances the backend has credited: the
// client never adds a reward itself.
class SurveyService final : public ISurveyService, public di::IInitializable, public di::IDisposeHook {
public:
    // The backend credits a reward shortly after the provider reports it.
    static constexpr float TokenValidationDelaySeconds = 5.0f;

    using Interfaces = di::Types<ISurveyService>;
    using Deps = di::Inject<di::SignalBus, di::All<ISurveyProviderWrapper>, ISurveySettingsDatabase, ISettingsService,
                            IValtorApiManager, rx::Scheduler>;

    // Two wrappers of the same provider type throw.
    SurveyService(std::shared_ptr<di::SignalBus> signalBus,
                  std::vector<std::shared_ptr<ISurveyProviderWrapper>> providers,
                  std::shared_ptr<ISurveySettingsDatabase> surveySettings,
                  std::shared_ptr<ISettingsService> settingsService, std::shared_ptr<IValtorApiManager> valtorApiManager,
                  std::shared_ptr<rx::Scheduler> scheduler);

    const rx::IReadOnlyReactiveProperty<bool>& IsSurveysDontShowSidebar() const override {
        return _isSurveysDontShowSidebar;
    }
    const rx::IReadOnlyReactiveProperty<bool>& IsAvailable() const override { return _isAvailable; }
    const ProviderMap& Providers() const override { return _providers; }
    void ShowOfferWall(ESurveyProviderType type) override;
    void SetSurveysDontShow(bool value) override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnContentUnlocked(const SignalContentUnlocked& signal);
    void OnSurveyReward(float amount);

    std::shared_ptr<di::SignalBus> _signalBus;
    ProviderMap _providers;
    std::shared_ptr<ISurveySettingsDatabase> _surveySettings;
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<IValtorApiManager> _valtorApiManager;
    std::shared_ptr<rx::Scheduler> _scheduler;
    rx::ReactiveProperty<bool> _isSurveysDontShowSidebar{false};
    rx::ReactiveProperty<bool> _isAvailable{false};
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
