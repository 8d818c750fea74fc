/*
 * Declares the tournament screen's controller, which joins the board replies with the player's
 * profile, status and icons. Initialize has to run first, as it creates the pinned row that
 * SetMyPlace and ResetMyPlace write to. From then on SpawnLeaderPlaces is the entry point for a
 * reply and calls the other fill methods in the order they depend on each other. The player's
 * place is the state those methods share.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

// The class only keeps shared pointers and references to these types, so their full definitions
// are needed in the source file and not by those who include this header.
class IIconsDatabase;
class ILeaderboardSettingDatabase;
class ILocalizationProvider;
class IValtorApiManager;
class PlayerProfile;
class StatusManager;
class StatusesDatabase;
class ValtorLeaderboardManager;
struct HardCurrencyLeaderboardReply;

// The platform-currency tournament: its ranking with membership marks, the
// reward of every place, the player's pinned place, the time left and the
// refresh rate, and the way to the previous tournament's results.
class ValtorLeaderboardController final : public UiController<ValtorLeaderboardView>,
                                          public di::IInitializable,
                                          public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<ValtorLeaderboardView, di::SignalBus, ValtorLeaderboardManager, ILocalizationProvider,
                            IValtorApiManager, ILeaderboardSettingDatabase, IIconsDatabase, StatusesDatabase,
                            StatusManager, IFactory<ValtorLeaderboardItemView>, PlayerProfile>;

    // The first ten places win the gold status days, the others the silver ones.
    static constexpr std::size_t GoldPlaces = 10;

    // The parameters follow the order of the types listed in Deps.
    ValtorLeaderboardController(std::shared_ptr<ValtorLeaderboardView> view, std::shared_ptr<di::SignalBus> signalBus,
                                std::shared_ptr<ValtorLeaderboardManager> manager,
                                std::shared_ptr<ILocalizationProvider> localization,
                                std::shared_ptr<IValtorApiManager> api,
                                std::shared_ptr<ILeaderboardSettingDatabase> settings,
                                std::shared_ptr<IIconsDatabase> icons, std::shared_ptr<StatusesDatabase> statuses,
                                std::shared_ptr<StatusManager> statusManager,
                                std::shared_ptr<IFactory<ValtorLeaderboardItemView>> factory,
                                std::shared_ptr<PlayerProfile> profile);

    int Order() const override { return 3; }
    void Initialize() override;
    void Dispose() override;

    // Updates _myPlace and then redraws the rewards, the pinned row and the ranking from the one
    // reply.
    void SpawnLeaderPlaces(const HardCurrencyLeaderboardReply& reply);
    void SetRewardsValue(const HardCurrencyLeaderboardReply& reply);
    // The index is the place counted from zero; it decides between gold and silver and between a
    // medal and a number.
    void SetRewardView(ValtorLeaderboardRewardInfoView& row, float percent, std::size_t index,
                       const HardCurrencyLeaderboardReply& reply);
    // A record whose Place is -1 is treated like no record and resets the pinned row.
    void SetMyPlace(const LeaderboardPlace& place);
    void ResetMyPlace();
    // Reads _myPlace, so it has to be called after the reply's own place has been stored.
    void SetItemViewData(ValtorLeaderboardItemView& row, const LeaderboardPlace& place);
    void CreateMyPlace();
    void SetRefreshTimeText();
    void OnLastTournamentClick();

    // The share of the pool a percentage pays, as the reward table shows it.
    static int64_t RewardOfPool(float percent, int64_t overallSpentSum);

    // Gives a reference to the member itself, so it is null before CreateMyPlace and must not be
    // kept longer than the controller lives.
    const std::shared_ptr<ValtorLeaderboardItemView>& MyLeaderboardItem() const { return _myLeaderboardItem; }

private:
    std::shared_ptr<di::SignalBus> _signalBus;
    // Source of the countdown text; the controller only subscribes to it and does no time
    // reckoning.
    std::shared_ptr<ValtorLeaderboardManager> _manager;
    std::shared_ptr<ILocalizationProvider> _localization;
    std::shared_ptr<IValtorApiManager> _api;
    std::shared_ptr<ILeaderboardSettingDatabase> _settings;
    std::shared_ptr<IIconsDatabase> _icons;
    std::shared_ptr<StatusesDatabase> _statuses;
    // Consulted for the player's own status only; the other players' statuses come from _statuses.
    std::shared_ptr<StatusManager> _statusManager;
    std::shared_ptr<IFactory<ValtorLeaderboardItemView>> _factory;
    std::shared_ptr<PlayerProfile> _profile;
    // The player's place in the latest reply, with -1 for none.
    int32_t _myPlace = -1;
    std::shared_ptr<ValtorLeaderboardItemView> _myLeaderboardItem;
    // Holds the signal, countdown and click subscriptions until Dispose.
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
