/*
 * Builds units by three routes that each set the boosted flag from the current Speed parameter. A
 * model id is resolved to its model and passed on to the overload that takes a model.
 */
#include "economy/items/UnitFactory.h"

#include <utility>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/utils/UidGenerator.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

UnitFactory::UnitFactory(std::shared_ptr<ItemsDatabase> database, std::shared_ptr<Contexts> contexts)
    : _database(std::move(database)), _contexts(std::move(contexts)) {}

std::shared_ptr<Unit> UnitFactory::Create(int32_t modelId) { return Create(_database->Get(modelId)); }

std::shared_ptr<Unit> UnitFactory::Create(const std::shared_ptr<const ItemVo>& model) {
    if (!model) throw core::ArgumentNullException("model");
    return std::make_shared<Unit>(UidGenerator::Next(), model, IsSpeedBoostActive());
}

// The saved Uid is reserved before anything else, so no new item can take it.
std::shared_ptr<Unit> UnitFactory::Create(const Serialization::Models::UnitState& state) {
    std::shared_ptr<const ItemVo> model = _database->Get(state.Id);
    UidGenerator::Reserve(state.Uid);
    // Uid::Empty is a placeholder ahead of Deserialize, so restoring a unit draws no new Uid from
    // the generator.
    auto unit = std::make_shared<Unit>(Uid::Empty, std::move(model), IsSpeedBoostActive());
    unit->Deserialize(state);
    return unit;
}

bool UnitFactory::IsSpeedBoostActive() const {
    const ParameterEntity* speed = ContextsExtensions::GetEntityWithType(_contexts->parameter(), EParameterType::Speed);
    // Without a Speed entity there is no bonus to read.
    if (speed == nullptr) return false;
    // An add part of 0 and a multiplier of 1 are neutral, so both comparisons are strict: 0 with
    // 1.5 is a boost, 0 with 1 is not.
    return speed->add()->Value > BigDecimal::Zero || speed->multiplier()->Value > BigDecimal::One;
}

}  // namespace tindrel
