/*
 * Narrows LinkableView's untyped entity to TEntity, so that derived views write their listening
 * code against the concrete class. The base calls the untyped Listen, Unlisten and Clear, which
 * are final here and forward to the typed hooks.
 */
#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "ecs/views/LinkableView.h"
#include "platform/core/Throw.h"

namespace tindrel {

// A linked view of one entity class; linking it to an entity of another class is refused.
template <class TEntity>
class LinkableViewOf : public LinkableView {
public:
    LinkableViewOf(std::shared_ptr<engine::ISceneObject> sceneObject, std::shared_ptr<engine::IApplication> application)
        : LinkableView(std::move(sceneObject), std::move(application)) {}

    void Link(ecs::Entity& entity, ecs::IContext& context) override {
        // Checked before the base links anything, so a wrong class throws with the view unchanged;
        // it also justifies the static_cast in Entity.
        Typed(entity);
        LinkableView::Link(entity, context);
    }

    // The linked entity, or null.
    TEntity* Entity() const { return static_cast<TEntity*>(entity()); }

    // Typed returns TEntity&, so overload resolution picks the typed Listen rather than calling
    // this one again.
    void Listen(ecs::Entity& entity) final { Listen(Typed(entity)); }
    void Unlisten(ecs::Entity& entity) final { Unlisten(Typed(entity)); }
    void Clear() final { InternalClear(); }

protected:
    virtual void Listen(TEntity& entity) = 0;
    virtual void Unlisten(TEntity& entity) = 0;
    virtual void InternalClear() = 0;

private:
    static TEntity& Typed(ecs::Entity& entity) {
        auto* typed = dynamic_cast<TEntity*>(&entity);
        if (typed == nullptr) {
            // The class name comes from typeid, so its spelling depends on the compiler.
            core::ThrowInvalidCastException("[LinkableView] A view of " + std::string(typeid(TEntity).name()) +
                                             " cannot follow " + entity.ToString() + ".");
        }
        return *typed;
    }
};

}  // namespace tindrel
