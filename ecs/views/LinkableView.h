#pragma once

#include <memory>

#include "ecs/views/ILinkedObject.h"
#include "platform/ecs/EntityHandle.h"
#include "platform/ecs/EntityLink.h"
#include "platform/ecs/Event.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/ISceneObject.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// A view on a scene object that follows one entity: linking holds the entity (so its
// object is not reused under the view) and starts listening; the entity's
// destruction clears the view; unlinking from a live entity unlistens and leaves the
// entity as it was; the scene object's destruction unlistens and unlinks without
// clearing. The entity is kept as a generation-checked handle. Destroy waits for
// the end of the frame, as every scene object's destruction does, so the frame's
// other work still finds the view linked.
class LinkableView : public ILinkedObject {
public:
    LinkableView(std::shared_ptr<engine::ISceneObject> sceneObject, std::shared_ptr<engine::IApplication> application);
    ~LinkableView() override;
    LinkableView(const LinkableView&) = delete;
    LinkableView& operator=(const LinkableView&) = delete;

    // Linking a view that is still linked is refused: unlink first.
    void Link(ecs::Entity& entity, ecs::IContext& context) override;
    void Destroy() override;
    int Hash() const override;
    // Does nothing when not linked.
    void Unlink() override;

    bool IsLinked() const { return _link.IsLinked(); }
    engine::ISceneObject& sceneObject() const { return *_sceneObject; }

protected:
    // The linked entity, or null.
    ecs::Entity* entity() const { return _entity.Get(); }

private:
    void OnDestroyEntity(ecs::Entity& entity);
    void OnSceneObjectDestroyed();

    std::shared_ptr<engine::ISceneObject> _sceneObject;
    std::shared_ptr<engine::IApplication> _application;
    ecs::EntityHandle<> _entity;
    bool _destroyed = false;
    ecs::EntityLink _link;
    ecs::SubscriptionId _destroySubscription = 0;
    rx::Disposable _sceneObjectSubscription;
};

}  // namespace tindrel
