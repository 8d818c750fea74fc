#pragma once

#include <string>

#include "platform/engine/ISceneObject.h"
#include "platform/engine/OnceEvent.h"

namespace tindrel::engine {

// A plain scene object with no visual part, for headless runs and tests.
class SceneObject : public ISceneObject {
public:
    explicit SceneObject(std::string name, bool active = true);

    const std::string& Name() const override { return _name; }
    int InstanceId() const override { return _instanceId; }
    bool IsActive() const override { return _active; }
    // Ignored once destroyed.
    void SetActive(bool active) override;
    bool IsDestroyed() const override { return _destroyed.HasFired(); }
    const rx::IObservable<rx::Unit>& Destroyed() const override { return _destroyed; }
    void DestroyImmediate() override;

private:
    std::string _name;
    int _instanceId;
    bool _active;
    OnceEvent _destroyed;
};

}  // namespace tindrel::engine
