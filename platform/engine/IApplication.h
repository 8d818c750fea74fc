#pragma once

#include <functional>
#include <memory>

#include "platform/engine/ISceneObject.h"
#include "platform/rx/IObservable.h"
#include "platform/rx/Unit.h"

namespace tindrel::engine {

// The application as services see it: its focus, pause and quit events, and
// the frame-deferred work it offers.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual bool IsFocused() const = 0;
    virtual bool IsPaused() const = 0;
    // Raised with the new value whenever it changes.
    virtual const rx::IObservable<bool>& FocusChanged() const = 0;
    virtual const rx::IObservable<bool>& PauseChanged() const = 0;
    // Raised once, just before the scenes and the project container are torn down.
    virtual const rx::IObservable<rx::Unit>& Quitting() const = 0;

    // Ends the application at the end of this frame (at once outside a frame).
    virtual void Quit() = 0;
    // Runs `callback` once, in the next frame's next-frame slot (after the late ticks).
    virtual void NextFrame(std::function<void()> callback) = 0;
    // Destroys the object at the end of this frame.
    virtual void Destroy(std::shared_ptr<ISceneObject> object) = 0;
};

}  // namespace tindrel::engine
