#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/levels/ILevelsManager.h"
#include "ecs/generated/ContextsFwd.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "foundation/content/economy/IIncomeSettings.h"
#include "foundation/items/Unit.h"
#include "foundation/items/WorkingUnit.h"
#include "foundation/numbers/BigDecimal.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalItemProfit.h"
#include "platform/core/IRandom.h"
#include "platform/di/Fwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/ecs/EntityHandle.h"

namespace tindrel {

// The race track: the working units, the places they may take, and each frame's
// laps, paid as soft currency through SignalItemProfit.
class IncomeManager final : public di::IInitializable {
public:
    using Deps = di::Inject<IIncomeSettings, ILevelsManager, Contexts, di::SignalBus, core::IRandom>;

    IncomeManager(std::shared_ptr<IIncomeSettings> incomeSettings, std::shared_ptr<ILevelsManager> levelsManager,
                  std::shared_ptr<Contexts> contexts, std::shared_ptr<di::SignalBus> signalBus,
                  std::shared_ptr<core::IRandom> random);

    void Initialize() override;

    int32_t GetMaxPlace(const PlayerProfile& profile) const;
    bool IsFree(const PlayerProfile& profile) const;
    bool Contain(const PlayerProfile& profile, const Unit& unit) const;
    // Callers check IsFree first and set Unit::IsWorking themselves.
    void Add(PlayerProfile& profile, const std::shared_ptr<Unit>& unit);
    void Remove(PlayerProfile& profile, const Unit& unit);
    // One frame of the track.
    void Tick(PlayerProfile& profile, float deltaTime);

private:
    // What a lap costs a unit, kept while its speed stays the same, so that a
    // frame without a speed change does no big-number division.
    struct LapTime {
        const WorkingUnit* Unit = nullptr;
        BigDecimal Speed;
        float Seconds = 0.0f;
        bool Stalled = false;
    };

    const LapTime& GetLapTime(size_t index, const WorkingUnit& workingUnit);
    void Pay(const Unit& unit, int64_t laps);
    bool IsDoubleReward();
    ParameterEntity* Parameter(ecs::EntityHandle<ParameterEntity>& handle, EParameterType type);

    std::shared_ptr<IIncomeSettings> _incomeSettings;
    std::shared_ptr<ILevelsManager> _levelsManager;
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<di::SignalBus> _signalBus;
    std::shared_ptr<core::IRandom> _random;
    ecs::EntityHandle<ParameterEntity> _trackEarningCritAmount;
    ecs::EntityHandle<ParameterEntity> _trackEarningCritChance;

    std::vector<LapTime> _lapTimes;
    // The crit chance's threshold (multiplier - 1), kept while the multiplier stays the same.
    BigDecimal _chanceMultiplier;
    BigDecimal _chanceThreshold;
    double _chanceThresholdApprox = 0.0;
    bool _tieIsBelow = false;
    bool _hasChance = false;
    // Reused big-number buffers: a steady frame allocates nothing.
    mpz_class _work;
    mpz_class _scale;
    SignalItemProfit _profit;
};

}  // namespace tindrel
