/*
 * Folds the Speed, Income and MapLocationIncomeEarning entities into each unit's live speed and
 * profit, then sums what the track earns per second. InitializeAfterLoad must run first: it finds
 * the entities and hooks a listener to each. A change to any of them goes through
 * RecalculateParameters, which reads the bonuses once, applies them to every unit in the profile
 * and publishes the new total. A worker joining the track only has its own unit updated, and the
 * total is published again at the next SignalTrackUnit or recalculation.
 */
#include "economy/parameters/BonusCatService.h"

#include <utility>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "foundation/content/EnumNames.h"
#include "foundation/signals/SignalTrackUnit.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

namespace {
constexpr std::string_view kTag = "BonusCatService";

// Throws when the parameter is absent, so a world without it stops at initialization and not at a
// later read.
ParameterEntity& FindParameter(ParameterContext& context, EParameterType type) {
    ParameterEntity* entity = ContextsExtensions::GetEntityWithType(context, type);
    if (entity == nullptr) {
        throw core::InvalidOperationException("[BonusCatService] There is no parameter of type " + NameOf(type));
    }
    return *entity;
}

// A parameter as an operation with no amount of its own, to be added to a unit's.
Operation AsOperation(const ParameterEntity& entity) {
    return Operation(entity.add()->Value, BigDecimal::Zero, entity.multiplier()->Value, BigDecimal::Zero);
}
}  // namespace

BonusCatService::BonusCatService(std::shared_ptr<di::SignalBus> signalBus, std::shared_ptr<Contexts> contexts,
                                 std::shared_ptr<PlayerProfile> profile,
                                 std::shared_ptr<IIncomeSettings> incomeSettings)
    : _signalBus(std::move(signalBus)),
      _contexts(std::move(contexts)),
      _profile(std::move(profile)),
      _incomeSettings(std::move(incomeSettings)) {}

// Starts from a clean slate: listeners of an earlier run leave their entities before new ones are
// made, and a unit that stands still may be reported once more.
void BonusCatService::InitializeAfterLoad() {
    _disposables = rx::CompositeDisposable();
    DropListeners();
    _reportedStill.clear();

    ParameterContext& parameters = _contexts->parameter();
    // All three lookups come before any handle or listener is set, so a missing parameter throws
    // with nothing half hooked up.
    ParameterEntity& speed = FindParameter(parameters, EParameterType::Speed);
    ParameterEntity& income = FindParameter(parameters, EParameterType::Income);
    ParameterEntity& mapIncome = FindParameter(parameters, EParameterType::MapLocationIncomeEarning);
    _speedParameter = ecs::EntityHandle<ParameterEntity>(&speed);
    _incomeParameter = ecs::EntityHandle<ParameterEntity>(&income);
    _mapIncomeParameter = ecs::EntityHandle<ParameterEntity>(&mapIncome);

    _speedChangeListener = std::make_unique<ParameterEntityChangeListener>(speed);
    _incomeChangeListener = std::make_unique<ParameterEntityChangeListener>(income);
    _mapIncomeChangeListener = std::make_unique<ParameterEntityChangeListener>(mapIncome);
    // The changed entity is ignored, because profit depends on two parameters at once and every
    // unit is rebuilt from all three anyway.
    for (auto* listener : {_speedChangeListener.get(), _incomeChangeListener.get(), _mapIncomeChangeListener.get()}) {
        _disposables.Add(listener->OnChange().Subscribe([this](ParameterEntity* const&) { RecalculateParameters(); }));
    }

    // Only later additions arrive here; units already in the profile get their bonuses from the
    // recalculation that ends this method.
    _disposables.Add(_profile->WorkingUnits.ObserveAdd().Subscribe(
        [this](const rx::CollectionAddEvent<std::shared_ptr<WorkingUnit>>& added) { OnWorkerAdded(added.Value); }));
    _disposables.Add(_signalBus->Subscribe<SignalTrackUnit>([this]() { PublishIncomePerS(); }));

    RecalculateParameters();
}

// Goes through the handles at every call, so an entity that has gone, or a call made before
// InitializeAfterLoad, ends in an exception instead of a stale read.
BonusCatService::Bonuses BonusCatService::ReadBonuses() const {
    ParameterEntity* speed = _speedParameter.Get();
    ParameterEntity* income = _incomeParameter.Get();
    ParameterEntity* mapIncome = _mapIncomeParameter.Get();
    if (speed == nullptr || income == nullptr || mapIncome == nullptr) {
        throw core::InvalidOperationException("[BonusCatService] The parameters are not loaded");
    }
    // Speed has one source, while profit has two, joined by multiplying their operations.
    return Bonuses{AsOperation(*speed), AsOperation(*income) * AsOperation(*mapIncome)};
}

// The live operations are replaced, never changed in place: Parameters starts as
// a clone of Base, which shares Base's operations.
void BonusCatService::Apply(Unit& unit, const Bonuses& bonuses) {
    // Starting again from Base keeps bonuses from piling up: applying the same bonuses twice
    // leaves the same result as applying them once.
    unit.Parameters = unit.Base.Clone();
    unit.Parameters.Speed = std::make_shared<Operation>(*unit.Parameters.Speed + bonuses.Speed);
    unit.Parameters.Profit = std::make_shared<Operation>(*unit.Parameters.Profit + bonuses.Profit);
}

void BonusCatService::RecalculateParameters() {
    // Read once for the whole pass, so all units get the same bonuses.
    const Bonuses bonuses = ReadBonuses();
    const std::vector<std::shared_ptr<Unit>> units = _profile->Units;
    for (const auto& unit : units) Apply(*unit, bonuses);
    PublishIncomePerS();
}

// A null worker, or one without a unit, is skipped. Nothing is published from here.
void BonusCatService::OnWorkerAdded(const std::shared_ptr<WorkingUnit>& workingUnit) {
    if (workingUnit && workingUnit->Unit) Apply(*workingUnit->Unit, ReadBonuses());
}

// Each unit's share is truncated before it is added, as the track pays whole laps' worth.
void BonusCatService::PublishIncomePerS() {
    const BigDecimal lapDistance(_incomeSettings->LapDistance());
    mpz_class total = 0;
    std::vector<std::shared_ptr<WorkingUnit>> workingUnits;
    for (const auto& workingUnit : _profile->WorkingUnits) workingUnits.push_back(workingUnit);
    for (const auto& workingUnit : workingUnits) {
        const Unit& unit = *workingUnit->Unit;
        const BigDecimal& speed = unit.Parameters.Speed->Value();
        // A unit that cannot finish a lap earns nothing; dividing by its speed would fail.
        if (speed <= BigDecimal::Zero || lapDistance <= BigDecimal::Zero) {
            // The insert succeeds only the first time an id is seen, so a unit is logged once
            // until the next InitializeAfterLoad, even if it moves and stops again in between.
            if (_reportedStill.insert(unit.Id).second) {
                core::Log::Warning(kTag, unit.Id.ToString() + " cannot finish a lap (speed " + speed.ToString() +
                                             ", lap distance " + lapDistance.ToString() + "); it earns nothing");
            }
            continue;
        }
        // Lap distance over speed is the time of one lap, and profit over that time is the income
        // per second. With a lap distance of 100, speed 20 and profit 13, a lap takes 5 seconds
        // and gives 2.6, so 2 is added. Two such units make 4, where truncating the sum would give
        // 5.
        total += static_cast<mpz_class>(unit.Parameters.Profit->Value() / (lapDistance / speed));
    }
    // Pushed even when the total has not changed; an empty track publishes 0.
    _onIncomePerS.Execute(total);
}

void BonusCatService::DropListeners() {
    _speedChangeListener.reset();
    _incomeChangeListener.reset();
    _mapIncomeChangeListener.reset();
}

// The listeners leave their entities here: a listener
// outliving the service would be called after it is gone.
void BonusCatService::Dispose() {
    // The subscriptions end while the streams they hang on still exist; the listeners that own
    // those streams go after.
    _disposables.Dispose();
    DropListeners();
}

}  // namespace tindrel
