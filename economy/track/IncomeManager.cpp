/*
 * Moves the working units round the track and pays for the laps they finish. Tick turns each
 * unit's speed into a lap time, advances its progress and hands whole laps to Pay, which works out
 * the reward, draws for a crit and fires the profit signal. Lap times, the crit threshold and the
 * big-number buffers are kept between frames and rebuilt or overwritten when needed. Signals go
 * out in the middle of these methods, so lists and progress are updated before each one is fired.
 */
#include "economy/track/IncomeManager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/signals/SignalTrackIsFull.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "IncomeManager";

}  // namespace

IncomeManager::IncomeManager(std::shared_ptr<IIncomeSettings> incomeSettings,
                             std::shared_ptr<ILevelsManager> levelsManager, std::shared_ptr<Contexts> contexts,
                             std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<core::IRandom> random)
    : _incomeSettings(std::move(incomeSettings)),
      _levelsManager(std::move(levelsManager)),
      _contexts(std::move(contexts)),
      _signalBus(std::move(signalBus)),
      _random(std::move(random)) {}

// Only warms the two handles. A parameter missing at this point does no harm, since each use goes
// through Parameter again.
void IncomeManager::Initialize() {
    Parameter(_trackEarningCritAmount, EParameterType::TrackEarningCritAmount);
    Parameter(_trackEarningCritChance, EParameterType::TrackEarningCritChance);
}

// May return null when no entity of that type exists; the handle then stays empty and the next
// call searches again, so callers must check.
ParameterEntity* IncomeManager::Parameter(ecs::EntityHandle<ParameterEntity>& handle, EParameterType type) {
    ParameterEntity* entity = handle.Get();
    if (entity == nullptr) {
        // Parameter entities are made anew when the world is reset; look them up again.
        entity = ContextsExtensions::GetEntityWithType(_contexts->parameter(), type);
        handle = ecs::EntityHandle<ParameterEntity>(entity);
    }
    return entity;
}

int32_t IncomeManager::GetMaxPlace(const PlayerProfile& profile) const {
    // Summed in 64 bits so that the addition cannot overflow before the cap. With 3 bought places,
    // 5 from the level and a maximum of 6, the result is 6.
    const int64_t places = static_cast<int64_t>(profile.BoughtPlaces) +
                           _incomeSettings->GetPlaces(_levelsManager->CurrentLevel());
    return static_cast<int32_t>(std::min<int64_t>(places, _incomeSettings->MaxPlaces()));
}

bool IncomeManager::IsFree(const PlayerProfile& profile) const {
    return profile.WorkingUnits.Count() < GetMaxPlace(profile);
}

bool IncomeManager::Contain(const PlayerProfile& profile, const Unit& unit) const {
    for (const auto& working : profile.WorkingUnits) {
        // Units are matched by id, not by pointer, so another object with the same id counts as
        // the same unit.
        if (working->Unit && working->Unit->Id == unit.Id) return true;
    }
    return false;
}

void IncomeManager::Add(PlayerProfile& profile, const std::shared_ptr<Unit>& unit) {
    auto working = std::make_shared<WorkingUnit>(unit, 0.5f);
    profile.WorkingUnits.Add(working);
    _signalBus->Fire(SignalTrackUnit(working, TrackActionType::Add));
    // Asked only after the add signal, so the answer includes anything its subscribers did to the
    // track.
    if (!IsFree(profile)) _signalBus->Fire(SignalTrackIsFull{});
}

void IncomeManager::Remove(PlayerProfile& profile, const Unit& unit) {
    for (int i = 0; i < profile.WorkingUnits.Count(); ++i) {
        // A copy, because RemoveAt drops the list's own share and the signal still needs the
        // object.
        std::shared_ptr<WorkingUnit> working = profile.WorkingUnits[i];
        if (!working->Unit || working->Unit->Id != unit.Id) continue;
        profile.WorkingUnits.RemoveAt(i);
        _signalBus->Fire(SignalTrackUnit(working, TrackActionType::Remove));
        return;
    }
}

// The cache is indexed by track position and checked against the unit's address. When a removal
// shifts later units down, their addresses no longer match and their slots are recalculated. The
// stored address is compared, never dereferenced. The returned reference lasts until a later call
// grows the vector.
const IncomeManager::LapTime& IncomeManager::GetLapTime(size_t index, const WorkingUnit& workingUnit) {
    if (_lapTimes.size() <= index) _lapTimes.resize(index + 1);
    LapTime& lap = _lapTimes[index];
    const BigDecimal& speed = workingUnit.Unit->Parameters.Speed->Value();
    if (lap.Unit == &workingUnit && lap.Speed.Equals(speed)) return lap;

    // Must be read before the next line overwrites lap.Unit, or a new unit would inherit the
    // previous one's stall and go unreported.
    const bool wasStalled = lap.Unit == &workingUnit && lap.Stalled;
    lap.Unit = &workingUnit;
    lap.Speed = speed;
    lap.Stalled = speed.Sign() <= 0;
    if (lap.Stalled) {
        lap.Seconds = 0.0f;
        // Said once per unit and speed, not every frame.
        if (!wasStalled) {
            core::Log::Error(Tag, "A unit with a speed of zero or less stays where it is: speed " + speed.ToString() +
                                      ", unit model " + std::to_string(workingUnit.Unit->Model->Id));
        }
    } else {
        // With a lap distance of 100, a speed of 20 gives 5 seconds.
        lap.Seconds = static_cast<float>(BigDecimal(_incomeSettings->LapDistance()) / speed);
    }
    return lap;
}

void IncomeManager::Tick(PlayerProfile& profile, float deltaTime) {
    for (int i = 0; i < profile.WorkingUnits.Count(); ++i) {
        // Held: a profit subscriber may take the unit off the track.
        const std::shared_ptr<WorkingUnit>& working = profile.WorkingUnits[i];
        if (!working->Unit) continue;
        const LapTime& lap = GetLapTime(static_cast<size_t>(i), *working);
        if (lap.Stalled) continue;

        // Progress is a fraction of a lap. From 0.75, a 10 second frame on a 4 second lap gives
        // 3.25: three laps go to a single Pay call and 0.25 is kept.
        const float p = working->Progress + deltaTime / lap.Seconds;
        const float whole = std::floor(p);
        const auto laps = static_cast<int64_t>(whole);
        working->Progress = p - whole;
        if (laps >= 1) {
            // Pay fires a signal whose subscribers may remove this unit from the list, which would
            // leave the reference working dangling. This copy keeps the unit alive until Pay
            // returns.
            const std::shared_ptr<WorkingUnit> keep = working;
            Pay(*keep->Unit, laps);
        }
    }
}

void IncomeManager::Pay(const Unit& unit, int64_t laps) {
    const BigDecimal& profit = unit.Parameters.Profit->Value();
    // The exact value profit × laps (× crit multiplier), then its whole part.
    _work = profit.Mantissa();
    // Works on whole numbers and counts the decimals separately. A profit held as 125 with one
    // decimal, over 3 laps, gives 375; a crit multiplier held as 15 with one decimal makes it 5625
    // with two, so the reward is 56.
    mpz_mul_si(_work.get_mpz_t(), _work.get_mpz_t(), static_cast<long>(laps));
    int64_t decimals = profit.DecimalCount();

    // One draw covers all the laps in this call, so they are all crits or none are.
    const bool isCrit = IsDoubleReward();
    if (isCrit) {
        ParameterEntity* amount = Parameter(_trackEarningCritAmount, EParameterType::TrackEarningCritAmount);
        if (amount != nullptr && amount->hasMultiplier()) {
            const BigDecimal& multiplier = amount->multiplier()->Value;
            _work *= multiplier.Mantissa();
            decimals += multiplier.DecimalCount();
        }
    }
    if (decimals > 0) {
        mpz_ui_pow_ui(_scale.get_mpz_t(), 10, static_cast<unsigned long>(decimals));
        // Rounds towards zero, so a profit below one can pay 0; the signal is fired all the same.
        mpz_tdiv_q(_profit.Reward.get_mpz_t(), _work.get_mpz_t(), _scale.get_mpz_t());
    } else {
        _profit.Reward = _work;
    }
    _profit.IsCrit = isCrit;
    // The signal object is reused by the next payment, so a subscriber that needs the reward later
    // must copy it.
    _signalBus->Fire(_profit);
}

bool IncomeManager::IsDoubleReward() {
    // Drawn before the parameter is checked, so each payment uses up one random value whether or
    // not a crit is possible.
    const float r = _random->Value();
    ParameterEntity* chance = Parameter(_trackEarningCritChance, EParameterType::TrackEarningCritChance);
    if (chance == nullptr || !chance->hasMultiplier()) return false;
    const BigDecimal& multiplier = chance->multiplier()->Value;
    // A multiplier of 1.25 gives a threshold of 0.25. _hasChance forces the first calculation,
    // even if the multiplier happens to equal the field's initial value.
    if (!_hasChance || !_chanceMultiplier.Equals(multiplier)) {
        _chanceMultiplier = multiplier;
        _chanceThreshold = multiplier - BigDecimal::One;
        _chanceThresholdApprox = static_cast<double>(_chanceThreshold);
        // A draw equal to the rounded threshold is below the exact one only when
        // rounding went down; decided once, so a frame never builds a number.
        _tieIsBelow = BigDecimal::Compare(BigDecimal(_chanceThresholdApprox), _chanceThreshold) < 0;
        _hasChance = true;
    }
    // A float is exact as a double, so only a tie with the rounded threshold needs the exact answer.
    const double value = static_cast<double>(r);
    if (value != _chanceThresholdApprox) return value < _chanceThresholdApprox;
    // With a threshold of exactly 0.25, a draw of 0.25 ends here and is not a crit.
    return _tieIsBelow;
}

}  // namespace tindrel
