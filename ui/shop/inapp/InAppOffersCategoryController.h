/*
 * Joins three roles in one object: a section run by the shop window, the target for adding and
 * removing offers, and a participant in the container's lifecycle. All three work on the same list
 * of rows. Each row groups a view with the reward lines and subscriptions that depend on it, so
 * one removal releases them together. The lifecycle methods forward to the category base, which
 * leaves only the offer-specific steps to this class.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/interfaces/IInAppOffersCategoryController.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/OfferShopViews.h"
#include "ui/shop/inapp/AInAppCategoryController.h"

namespace tindrel {

class IAnalyticsWrapper;
class IIconsDatabase;
class IIncomeSettings;
class ILocalizationProvider;
class IOfferRewardService;
class IOfferService;
class IShopIconsDatabase;
class PlayerProfile;

// The offers on sale in the shop, one row each in the offer section its shop
// settings name; the offer display service adds and removes them. Also run by
// the scene's own hooks, so its lifecycle may run twice.
class InAppOffersCategoryController final : public AInAppCategoryController,
                                            public IInAppOffersCategoryController,
                                            public di::IInitializable,
                                            public di::IDisposeHook {
public:
    using Deps = di::Inject<InappView, di::SignalBus, IIconsDatabase, IShopIconsDatabase, ILocalizationProvider,
                            IFactory<OfferShopRewardView>, IOfferService, IOfferRewardService, PlayerProfile,
                            IIncomeSettings, IAnalyticsWrapper>;

    // Takes its parameters in the order of Deps, so a change to one list needs the same change in
    // the other. The first two go to the base class; a null in any of the others throws.
    InAppOffersCategoryController(std::shared_ptr<InappView> view, std::shared_ptr<di::SignalBus> signalBus,
                                  std::shared_ptr<IIconsDatabase> iconsDatabase,
                                  std::shared_ptr<IShopIconsDatabase> shopIconsDatabase,
                                  std::shared_ptr<ILocalizationProvider> localization,
                                  std::shared_ptr<IFactory<OfferShopRewardView>> rewardFactory,
                                  std::shared_ptr<IOfferService> offerService,
                                  std::shared_ptr<IOfferRewardService> offerRewardService,
                                  std::shared_ptr<PlayerProfile> profile,
                                  std::shared_ptr<IIncomeSettings> incomeSettings,
                                  std::shared_ptr<IAnalyticsWrapper> analytics);

    // One override answers both the category base and the container's hook, so whichever of them
    // calls, the same base code runs.
    void Initialize() override { AInAppCategoryController::Initialize(); }
    void Dispose() override { AInAppCategoryController::Dispose(); }
    // Settles which sections are active at the start, when there may be no offers yet; adding and
    // removing offers update this later.
    void OnInitialized() override { CheckCategoryActivity(); }
    void OnDisposed() override;

    // timeLeft counts in seconds. It drives the row's timer for temporary offers only, but goes to
    // the offer window for every type. A failure is logged, so the caller is not told that the row
    // is missing.
    void AddOfferItem(const OfferSettingsVo& offer, rx::Observable<int64_t> timeLeft) override;
    // An offer without a row is logged and skipped.
    void RemoveOfferItem(const std::string& offerKey) override;

private:
    // Members are destroyed in reverse order, so Subscriptions, whose callbacks hold plain
    // pointers to the views, goes before Rewards and View. Keep it last.
    struct Row {
        std::shared_ptr<OfferShopItemView> View;
        std::vector<std::shared_ptr<OfferShopRewardView>> Rewards;
        rx::CompositeDisposable Subscriptions;
    };

    // May throw with the row half set; the caller must then drop the row, as AddOfferItem does.
    void FillRow(Row& row, const OfferSettingsVo& offer, EShopCategory category, rx::Observable<int64_t> timeLeft);
    void AddRewardLines(Row& row, const OfferSettingsVo& offer);
    std::string TimeWarpText(const std::string& description, int64_t hours);
    // Shifts the rows after the index, so a loop over _rows must not simply carry on after calling
    // it.
    void DropRow(std::size_t index);
    // A row's buy button opens the offer's own window, where it is bought.
    void OnBuyButtonClick(const OfferSettingsVo& offer, const rx::Observable<int64_t>& timeLeft);

    std::shared_ptr<IIconsDatabase> _iconsDatabase;
    std::shared_ptr<IShopIconsDatabase> _shopIconsDatabase;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<IFactory<OfferShopRewardView>> _rewardFactory;
    std::shared_ptr<IOfferService> _offerService;
    std::shared_ptr<IOfferRewardService> _offerRewardService;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    std::shared_ptr<IAnalyticsWrapper> _analytics;
    // In the order the offers were added. Rows are held by pointer so that growing or erasing does
    // not move a Row that is in use.
    std::vector<std::unique_ptr<Row>> _rows;
};

}  // namespace tindrel
