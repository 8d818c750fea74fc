/*
 * Declares four small window controllers for the account screens. The three with buttons implement
 * the initialise and dispose hooks and keep their click subscriptions in a composite, while the
 * reconnect one only hands its view to the base class. Each lists its dependencies in Deps and
 * takes them in its constructor in the same order. Interfaces is an empty list in all four.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/AccountViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// Only declared, as the header holds these types through shared_ptr; the source file includes the
// full definitions.
class IAnalyticsWrapper;
class IIconsDatabase;
class IRateUsService;
class ISettingsService;
class ISurveyService;
struct UrlSettings;
namespace engine {
class IUrlOpener;
}

// The keep-alive opens and closes this window; it has no behaviour of its own.
class ReconnectController final : public UiController<ReconnectView> {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ReconnectView>;

    // Explicit, so a view pointer is not silently converted into a controller.
    explicit ReconnectController(std::shared_ptr<ReconnectView> view) : UiController(std::move(view)) {}

    int Order() const override { return 1; }
};

// Asks the player to rate the game; the rate-us service decides when.
class RateUsController final : public UiController<RateUsView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<RateUsView, di::SignalBus, UrlSettings, IRateUsService, IAnalyticsWrapper,
                            engine::IUrlOpener>;

    // The parameters follow Deps one for one, from the view to the URL opener; change both
    // together.
    RateUsController(std::shared_ptr<RateUsView> view, std::shared_ptr<di::SignalBus> signalBus,
                     std::shared_ptr<UrlSettings> urlSettings, std::shared_ptr<IRateUsService> rateUsService,
                     std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<engine::IUrlOpener> urlOpener);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // Also the handler for the No button, so whatever is added here applies to a refusal as well.
    void Close();
    void YesClick();
    void DontAskAgainClick();

private:
    // The text is copied into a string during the call, so the pointer need not stay valid
    // afterwards.
    void Report(const char* place);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<UrlSettings> _urlSettings;
    std::shared_ptr<IRateUsService> _rateUsService;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<engine::IUrlOpener> _urlOpener;
    // As the last member it is destroyed first, before the services that the click handlers use.
    rx::CompositeDisposable _disposable;
};

// The survey offer walls, one row per provider the survey service has (built
// once, when the scene starts), and the switch that hides the HUD's survey button.
class SurveysController final : public UiController<SurveysView>, public di::IInitializable, public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<SurveysView, di::SignalBus, IIconsDatabase, ISurveyService, ISettingsService>;

    SurveysController(std::shared_ptr<SurveysView> view, std::shared_ptr<di::SignalBus> signalBus,
                      std::shared_ptr<IIconsDatabase> iconsDatabase, std::shared_ptr<ISurveyService> surveyService,
                      std::shared_ptr<ISettingsService> settingsService);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // Copies the stored switch to the view. It runs at initialisation, on each Show and after a
    // toggle, and it changes no setting itself.
    void SetSurveysSetting();
    // Adds a row and a click subscription for each provider without clearing earlier ones, so it
    // should run once per controller; a second call would show every provider twice.
    void SpawnSurveys();
    void OnCloseClick();
    // Toggles the switch, or only logs an error when there are no settings to read.
    void OnDontShowClick();

protected:
    // Replaces the base version to refresh the switch first, so the window does not open with an
    // outdated state.
    void Show() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<ISurveyService> _surveyService;
    std::shared_ptr<ISettingsService> _settingsService;
    rx::CompositeDisposable _disposable;
};

// Shown by the survey service after a survey reward.
class SurveyRewardController final : public UiController<SurveyRewardView>,
                                     public di::IInitializable,
                                     public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<SurveyRewardView, di::SignalBus>;

    // Needs only the view and the signal bus, since closing is all it does.
    SurveyRewardController(std::shared_ptr<SurveyRewardView> view, std::shared_ptr<di::SignalBus> signalBus);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // Holds the close button's subscription until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
