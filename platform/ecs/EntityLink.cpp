#include "platform/ecs/EntityLink.h"

#include "platform/ecs/EcsException.h"

namespace tindrel::ecs {

EntityLink::EntityLink(std::string ownerName) : _ownerName(std::move(ownerName)) {}

EntityLink::~EntityLink() {
    if (_entity != nullptr) _entity->ReleaseUnchecked();
}

void EntityLink::Link(Entity& entity) {
    if (_entity != nullptr) {
        throw EcsException("[EntityLink] " + (_ownerName.empty() ? std::string("The object") : _ownerName) +
                               " is already linked to " + _entity->ToString() + "!",
                           "Unlink before linking to another entity.");
    }
    entity.RetainUnchecked();
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) {
        throw EcsException("[EntityLink] " + (_ownerName.empty() ? std::string("The object") : _ownerName) +
                               " is not linked to an entity!",
                           "Check IsLinked before unlinking.");
    }
    Entity* entity = _entity;
    _entity = nullptr;
    entity->ReleaseUnchecked();
}

}  // namespace tindrel::ecs
