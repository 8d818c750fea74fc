#pragma once

#include <memory>
#include <utility>

#include "ecs/views/LinkableViewOf.h"

namespace tindrel {

// A linked view that is also a window part: showing switches its scene object on.
template <class TEntity>
class LinkedUiView : public LinkableViewOf<TEntity> {
public:
    LinkedUiView(std::shared_ptr<engine::ISceneObject> sceneObject, std::shared_ptr<engine::IApplication> application)
        : LinkableViewOf<TEntity>(std::move(sceneObject), std::move(application)) {}

    void Show() {
        this->sceneObject().SetActive(true);
        OnShow();
    }
    void Hide() {
        this->sceneObject().SetActive(false);
        OnHide();
    }

protected:
    virtual void OnShow() {}
    virtual void OnHide() {}
};

}  // namespace tindrel
