#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/rx/Disposable.h"
#include "ui/framework/shop/JackpotViews.h"
#include "ui/framework/windows/UiController.h"

namespace tindrel {

class IJackpotDatabase;
class ILocalizationProvider;
class ILootboxSettingsDatabase;
class ILootboxesStyleDatabase;

// The jackpot chances pop-up: for each lootbox, one chance in N to win the
// jackpot when opening it. The table is built once, from the tables as they
// are at the scene's start.
class JackpotChancesController final : public UiController<JackpotChancesView>,
                                       public di::IInitializable,
                                       public di::IDisposeHook {
public:
    using Interfaces = di::Types<>;
    using Deps = di::Inject<JackpotChancesView, di::SignalBus, ILootboxSettingsDatabase, ILootboxesStyleDatabase,
                            ILocalizationProvider, IJackpotDatabase>;

    JackpotChancesController(std::shared_ptr<JackpotChancesView> view, std::shared_ptr<di::SignalBus> signalBus,
                             std::shared_ptr<ILootboxSettingsDatabase> lootboxSettingsDatabase,
                             std::shared_ptr<ILootboxesStyleDatabase> lootboxesStyleDatabase,
                             std::shared_ptr<ILocalizationProvider> localizationProvider,
                             std::shared_ptr<IJackpotDatabase> jackpotDatabase);

    int Order() const override { return 2; }
    void Initialize() override;
    void Dispose() override;

    // (1, N): the chance of a lootbox of `price`, against the cheapest one's
    // `cheapPrice` won with `probability`, as one in N. None when there is no
    // chance to show: a probability or a price that is not above 0, or one in
    // more than a whole number can hold.
    static std::optional<std::pair<int32_t, int64_t>> GetChanceRatio(float probability, int64_t cheapPrice,
                                                                     int64_t price);

private:
    void SpawnChanceItems();
    void OnCloseClick();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<ILootboxSettingsDatabase> _lootboxSettingsDatabase;
    std::shared_ptr<ILootboxesStyleDatabase> _lootboxesStyleDatabase;
    std::shared_ptr<ILocalizationProvider> _localizationProvider;
    std::shared_ptr<IJackpotDatabase> _jackpotDatabase;
    rx::CompositeDisposable _disposable;
};

}  // namespace tindrel
