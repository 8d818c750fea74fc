#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/offers/OfferSettingsVo.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/OfferViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel::rx {
class Scheduler;
}

namespace tindrel {

class IAnalyticsWrapper;
class IIconsDatabase;
class IIncomeSettings;
class ILocalizationProvider;
class IOfferRewardService;
class IOfferService;
class PlayerProfile;
struct SignalShowOffer;

// The offer window: shows the offer the last SignalShowOffer named, sells it
// through the offer service, counts a timed offer down and closes when it runs
// out, and makes leaving a one-time offer give it up after a confirmation.
class OfferController final : public UiController<OfferView>, public di::IInitializable, public di::IDisposeHook {
public:
    static constexpr const char* WindowName = "OfferWindow";

    using Interfaces = di::Types<>;
    using Deps = di::Inject<OfferView, di::SignalBus, IIconsDatabase, ILocalizationProvider, IOfferService,
                            IOfferRewardService, IAnalyticsWrapper, rx::Scheduler, PlayerProfile, IIncomeSettings>;

    OfferController(std::shared_ptr<OfferView> view, std::shared_ptr<di::SignalBus> signalBus,
                    std::shared_ptr<IIconsDatabase> iconsDatabase,
                    std::shared_ptr<ILocalizationProvider> localizationProvider,
                    std::shared_ptr<IOfferService> offerService, std::shared_ptr<IOfferRewardService> offerRewards,
                    std::shared_ptr<IAnalyticsWrapper> analytics, std::shared_ptr<rx::Scheduler> scheduler,
                    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IIncomeSettings> incomeSettings);

    int Order() const override { return 1; }
    void Initialize() override;
    void Dispose() override;

    // "{0} {1}" of the amount with up to two decimals and the currency code.
    static std::string PriceText(double amount, const std::string& isoCode);
    // The price before the discount: ceiling(price / (100 - discount) * 100),
    // in whole cents so that 9.99 at 60 % gives 25. Only for discounts below 100.
    static int64_t OldPrice(double price, int32_t discount);
    // Whole hours, minutes and seconds, none zero-padded (3725 gives "1:2:5").
    static std::string ClockText(int64_t seconds);

protected:
    void Show() override;
    void Hide() override;

private:
    void OnShowOffer(const SignalShowOffer& signal);
    void ShowPrice();
    void ShowItems();
    void OnTimerTick(int64_t seconds);
    void OnBuyClick();
    void OnCloseButtonClick();
    void ShowAlert(const std::string& eventKey);
    void ShowContent();
    void CloseWindow(const std::string& eventKey);
    void ReportButton(const std::string& eventKey);
    std::string Icon(const std::string& name) const;
    std::string ItemValue(const OfferItemVo& item);

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IOfferService> _offerService;
    std::shared_ptr<IOfferRewardService> _offerRewards;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IIncomeSettings> _incomeSettings;

    std::optional<OfferSettingsVo> _offer;
    std::string _timeLeftFormat;
    std::string _defaultHeaderImage;
    rx::Disposable _countdown;
    // The scene clock when the window was shown; none while it is hidden.
    std::optional<double> _shownAt;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
