/*
 * Gives fixed answers about the application's state and exposes, as observables, the same subjects
 * a test pushes values into.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/IApplication.h"
#include "platform/engine/ISceneObject.h"
#include "platform/rx/Subject.h"

namespace tindrel::testing {

// An application whose focus a test changes by hand (Focus.OnNext).
class ManualApplication final : public engine::IApplication {
public:
    // Stays true even after Focus has sent false; only subscribers notice the change.
    bool IsFocused() const override { return true; }
    bool IsPaused() const override { return false; }
    const rx::IObservable<bool>& FocusChanged() const override { return Focus; }
    const rx::IObservable<bool>& PauseChanged() const override { return Pause; }
    const rx::IObservable<rx::Unit>& Quitting() const override { return QuitStream; }
    void Quit() override {}
    // The callback is dropped, so work put off to the next frame does not run.
    void NextFrame(std::function<void()>) override {}
    void Destroy(std::shared_ptr<engine::ISceneObject>) override {}

    rx::Subject<bool> Focus;
    rx::Subject<bool> Pause;
    rx::Subject<rx::Unit> QuitStream;
};

}  // namespace tindrel::testing
