#pragma once

#include "ecs/generated/Parameter/Events/IAddListener.h"
#include "ecs/generated/Parameter/Events/IMultiplierListener.h"
#include "ecs/generated/Parameter/ParameterEntity.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/ReactiveCommand.h"

namespace tindrel {

// Turns the add and multiplier events of one parameter entity into one stream,
// which pushes the entity whenever either part changes.
class ParameterEntityChangeListener final : public IAddListener, public IMultiplierListener {
public:
    explicit ParameterEntityChangeListener(ParameterEntity& entity);
    ~ParameterEntityChangeListener() override;
    ParameterEntityChangeListener(const ParameterEntityChangeListener&) = delete;
    ParameterEntityChangeListener& operator=(const ParameterEntityChangeListener&) = delete;

    const rx::IObservable<ParameterEntity*>& OnChange() const { return _onChange; }

    void OnAdd(ParameterEntity& entity, const BigDecimal& value) override;
    void OnMultiplier(ParameterEntity& entity, const BigDecimal& value) override;

    // Takes both registrations off the entity (dropping the listener components
    // once empty). An entity already gone, by a reset of the world, is left alone.
    void Dispose();

private:
    ecs::EntityHandle<ParameterEntity> _entity;
    rx::ReactiveCommand<ParameterEntity*> _onChange;
};

}  // namespace tindrel
