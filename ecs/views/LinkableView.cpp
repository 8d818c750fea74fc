/*
 * Ties a scene object to an entity and takes the tie apart from whichever side ends first. Entity
 * destruction, Unlink and scene object destruction all pass through OnDestroyEntity.
 */
#include "ecs/views/LinkableView.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

LinkableView::LinkableView(std::shared_ptr<engine::ISceneObject> sceneObject,
                           std::shared_ptr<engine::IApplication> application)
    : _sceneObject(std::move(sceneObject)),
      _application(std::move(application)),
      _link(_sceneObject ? _sceneObject->Name() : std::string()) {
    // The link's initializer runs before this check, which is why it tolerates a null scene
    // object.
    if (!_sceneObject) throw core::ArgumentNullException("sceneObject");
    if (!_application) throw core::ArgumentNullException("application");
    _sceneObjectSubscription = _sceneObject->Destroyed().Subscribe([this] { OnSceneObjectDestroyed(); });
}

LinkableView::~LinkableView() {
    // The callback captures a raw this, so it must not outlive the view.
    _sceneObjectSubscription.Dispose();
    // Gone without unlinking: stop hearing of the entity; the link lets go of it.
    if (ecs::Entity* linked = _link.entity()) linked->OnDestroyEntity.Unsubscribe(_destroySubscription);
}

void LinkableView::Link(ecs::Entity& entity, ecs::IContext& /*context*/) {
    // Comes first so that a refused link leaves the current handle and subscription untouched.
    _link.Link(entity);
    _entity = ecs::EntityHandle<>(&entity);
    _destroySubscription = entity.OnDestroyEntity.Subscribe([this](ecs::Entity& destroyed) { OnDestroyEntity(destroyed); });
    Listen(entity);
}

void LinkableView::OnDestroyEntity(ecs::Entity& entity) {
    // IsLinked is already false when Clear and Unlisten run; the handle is reset only at the end.
    _link.Unlink();
    if (!_destroyed) Clear();
    // An entity that is no longer enabled gets neither Unlisten nor Unsubscribe.
    if (entity.isEnabled()) {
        Unlisten(entity);
        entity.OnDestroyEntity.Unsubscribe(_destroySubscription);
    }
    _destroySubscription = 0;
    _entity.Reset();
}

void LinkableView::Unlink() {
    if (ecs::Entity* linked = _link.entity()) OnDestroyEntity(*linked);
}

void LinkableView::OnSceneObjectDestroyed() {
    // Must be set before OnDestroyEntity, which reads it to skip Clear.
    _destroyed = true;
    if (ecs::Entity* linked = _link.entity()) OnDestroyEntity(*linked);
}

void LinkableView::Destroy() { _application->Destroy(_sceneObject); }

int LinkableView::Hash() const { return _sceneObject->InstanceId(); }

}  // namespace tindrel
