#pragma once

#include <gmpxx.h>

#include <memory>
#include <unordered_set>

#include "ecs/generated/ContextsFwd.h"
#include "economy/parameters/IBonusCatService.h"
#include "economy/parameters/ParameterEntityChangeListener.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/items/Operation.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveCommand.h"

namespace tindrel {

// Applies the Speed, Income and MapLocationIncomeEarning parameters to every
// unit's live parameters, recomputing whenever one of their parts changes or a
// unit joins the track, and publishes the track's income per second.
class BonusCatService final : public IBonusCatService, public di::IInitializeAfterGameLoad {
public:
    using Deps = di::Inject<di::SignalBus, Contexts, PlayerProfile, IIncomeSettings>;

    BonusCatService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                    std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IIncomeSettings> incomeSettings);

    const rx::IObservable<mpz_class>& OnIncomePerS() const override { return _onIncomePerS; }
    void RecalculateParameters() override;

    void InitializeAfterLoad() override;
    void Dispose() override;

private:
    struct Bonuses {
        Operation Speed;
        Operation Profit;
    };

    Bonuses ReadBonuses() const;
    static void Apply(Unit& unit, const Bonuses& bonuses);
    void OnWorkerAdded(const std::shared_ptr<WorkingUnit>& workingUnit);
    void PublishIncomePerS();
    void DropListeners();

    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IIncomeSettings> _incomeSettings;
    rx::CompositeDisposable _disposables;
    ecs::EntityHandle<ParameterEntity> _speedParameter;
    ecs::EntityHandle<ParameterEntity> _incomeParameter;
    ecs::EntityHandle<ParameterEntity> _mapIncomeParameter;
    std::unique_ptr<ParameterEntityChangeListener> _speedChangeListener;
    std::unique_ptr<ParameterEntityChangeListener> _incomeChangeListener;
    std::unique_ptr<ParameterEntityChangeListener> _mapIncomeChangeListener;
    rx::ReactiveCommand<mpz_class> _onIncomePerS;
    // Units already reported for a speed that cannot finish a lap, so the log
    // says it once, not at every recomputation.
    std::unordered_set<Uid> _reportedStill;
};

}  // namespace tindrel
