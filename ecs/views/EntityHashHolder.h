#pragma once

#include <memory>
#include <utility>

#include "ecs/views/IEntityHashHolder.h"
#include "platform/engine/ISceneObject.h"

namespace tindrel {

// Reports the hash of the scene object it is given (set up with the scene, not by rules).
class EntityHashHolder final : public IEntityHashHolder {
public:
    explicit EntityHashHolder(std::shared_ptr<engine::ISceneObject> entityTransform = nullptr)
        : EntityTransform(std::move(entityTransform)) {}

    int Hash() const override { return EntityTransform ? EntityTransform->InstanceId() : 0; }

    std::shared_ptr<engine::ISceneObject> EntityTransform;
};

}  // namespace tindrel
