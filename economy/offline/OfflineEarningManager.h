#pragma once

#include <cstdint>
#include <memory>

#include "economy/offline/IOfflineEarningService.h"
#include "economy/offline/OfflineEarningType.h"
#include "foundation/content/economy/IOfflineEarningDatabase.h"
#include "foundation/currency/Currency.h"
#include "foundation/interfaces/IPopUpQueueService.h"
#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/interfaces/ITutorialController.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/storage/IDataService.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/engine/IReachability.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// Stores the moment the player leaves, works out on return what the track
// earned meanwhile and offers it in the offline earnings window.
//
// Each absence is paid once: the stored leave time is taken when its return
// is computed, and a claim takes the amount on offer.
class OfflineEarningManager final : public di::IInitializable, public di::IDisposeHook {
public:
    using Deps = di::Inject<IDataService, PlayerProfile, IOfflineEarningService, IPopUpQueueService, di::SignalBus,
                            ITutorialController, IOfflineEarningDatabase, ITimeProvider, engine::IReachability>;

    OfflineEarningManager(std::shared_ptr<IDataService> dataService, std::shared_ptr<PlayerProfile> profile,
                          std::shared_ptr<IOfflineEarningService> offlineEarningService,
                          std::shared_ptr<IPopUpQueueService> popUpQueueService,
                          std::shared_ptr<di::SignalBus> signalBus,
                          std::shared_ptr<ITutorialController> tutorialController,
                          std::shared_ptr<IOfflineEarningDatabase> offlineEarningDatabase,
                          std::shared_ptr<ITimeProvider> timeProvider,
                          std::shared_ptr<engine::IReachability> reachability);

    void Initialize() override;
    void Dispose() override;

    // Pays the amount on offer, multiplied for the Ads and Hard claims (the hard
    // price was debited by the purchase that led here). False, and nothing paid,
    // when nothing is on offer.
    bool ConfirmEarning(OfflineEarningType type);

    // The amount on offer; the window reads it every frame.
    Currency OfflineEarnings{ECurrencyType::Soft, 0};

    // The leave time, in server milliseconds, kept under a per-digit shift; -1 when none is stored.
    void SaveTime(int64_t time);
    int64_t LoadTime();

private:
    void OnAppFocus(bool isFocus);
    void OnTimeUpdated();
    void OnWindowOpen(const std::string& windowType);

    std::shared_ptr<IDataService> _dataService;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IOfflineEarningService> _offlineEarningService;
    std::shared_ptr<IPopUpQueueService> _popUpQueueService;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ITutorialController> _tutorialController;
    std::shared_ptr<IOfflineEarningDatabase> _offlineEarningDatabase;
    std::shared_ptr<ITimeProvider> _timeProvider;
    std::shared_ptr<engine::IReachability> _reachability;

    int64_t _offlineDate = -1;
    rx::CompositeDisposable _disposables;
    rx::Disposable _timeUpdated;
    bool _isAwaitOpen = false;
    bool _waitTime = false;
    bool _isOpened = false;
    // An amount was computed and not claimed yet.
    bool _isOnOffer = false;
};

}  // namespace tindrel
