#pragma once

#include <string>

#include "platform/ecs/Entity.h"

namespace tindrel::ecs {

// Binds one scene object to at most one entity and holds (retains) the entity
// while linked, so its object is not reused under the scene object.
class EntityLink {
public:
    explicit EntityLink(std::string ownerName = "");
    // A scene object going away lets go of its entity.
    ~EntityLink();
    EntityLink(const EntityLink&) = delete;
    EntityLink& operator=(const EntityLink&) = delete;

    // Linking while linked is refused: unlink first.
    void Link(Entity& entity);
    // Unlinking while unlinked is refused.
    void Unlink();

    Entity* entity() const { return _entity; }
    bool IsLinked() const { return _entity != nullptr; }
    const std::string& ownerName() const { return _ownerName; }

private:
    std::string _ownerName;
    Entity* _entity = nullptr;
};

}  // namespace tindrel::ecs
