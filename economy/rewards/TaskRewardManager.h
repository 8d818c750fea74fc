#pragma once

#include <cstdint>
#include <memory>

#include "economy/locations/ICurrentLocationHolder.h"
#include "foundation/content/economy/ItemsDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IProfileManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/rx/Disposable.h"
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The payout that quests and achievements share: platform currency as given, or
// coins worth that many laps of the best board unit's base profit at the
// location's multiplier; either way with the congratulation window.
class TaskRewardManager : public di::IDisposeHook {
public:
    TaskRewardManager(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IProfileManager> profileManager,
                      std::shared_ptr<ICurrenciesService> currenciesService,
                      std::shared_ptr<ItemsDatabase> itemsDatabase,
                      std::shared_ptr<ICurrentLocationHolder> locationHolder,
                      std::shared_ptr<di::SignalBus> signalBus);

    // Another reward type is refused with an argument-out-of-range error, crediting nothing.
    void OnTaskReward(RewardType type, int64_t reward);

    void Dispose() override;

protected:
    rx::CompositeDisposable Disposable;
    std::shared_ptr<di::SignalBus> SignalBus;

private:
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IProfileManager> _profileManager;
    std::shared_ptr<ICurrenciesService> _currenciesService;
    std::shared_ptr<ItemsDatabase> _itemsDatabase;
    std::shared_ptr<ICurrentLocationHolder> _locationHolder;
};

}  // namespace tindrel
