#pragma once

#include <string>

#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

namespace tindrel::engine {

// What the rest of the system needs of an object in a scene: its name, an id
// unique for the run, whether it is switched on, and when it goes away.
// Destroying through the Application waits for the end of the frame;
// DestroyImmediate ends the object at once.
class ISceneObject {
public:
    virtual ~ISceneObject() = default;

    virtual const std::string& Name() const = 0;
    virtual int InstanceId() const = 0;

    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;

    virtual bool IsDestroyed() const = 0;
    // Raised once when the object is destroyed; a handler added afterwards runs at once.
    virtual const rx::IObservable<rx::Unit>& Destroyed() const = 0;
    // Ends the object now; later calls do nothing.
    virtual void DestroyImmediate() = 0;
};

// A fresh instance id: positive, never repeated within the run. Every kind of
// scene object takes its ids from here, so ids never collide across kinds.
int NewInstanceId();

}  // namespace tindrel::engine
