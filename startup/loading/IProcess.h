#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tindrel {

// One step of a scene change. Do starts it; the step calls onComplete once when
// it has finished, either before Do returns or in a later frame.
class IProcess {
public:
    virtual ~IProcess() = default;
    virtual void Do(std::function<void()> onComplete) = 0;
};

// A step that takes part in the processor's overall progress.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    virtual float Progress() const = 0;
};

// A step whose localization key the loading screen shows while it runs; none
// leaves the screen's text as it is.
class IProcessName {
public:
    virtual ~IProcessName() = default;
    virtual std::optional<std::string> ProcessName() const = 0;
};

// A step that can end in failure after Do has returned (a failed reply, no
// reply in time, deferred work that threw): it reports the failure in place of
// its completion. A retry runs Do again with a new completion.
class IFallibleProcess {
public:
    virtual ~IFallibleProcess() = default;
    virtual void SetFailureHandler(std::function<void(const std::string& reason)> onFailure) = 0;
};

// A step whose request needs no earlier step's answer. The processor sends it
// when the list starts, so requests that do not depend on each other travel
// together; the step still runs in its turn, and ends then on the answer that
// came meanwhile, or on the one it still waits for. Its answer is checked, and
// its failure reported, in its turn as if it had asked then.
class IRequestAheadProcess {
public:
    virtual ~IRequestAheadProcess() = default;
    virtual void RequestAhead() = 0;
    // True for a step that needs what the steps before the previous one made:
    // its request goes out beside the previous step's, once that one has started.
    virtual bool RequestsBesideThePrevious() const { return false; }
};

// A step whose work cannot be started a second time: what it began stays begun
// even when it failed (a scene context that has run keeps its half-built
// container until its scene goes). Its failure is mended by the way back to the
// menu, never by running it again.
class ISingleRunProcess {
public:
    virtual ~ISingleRunProcess() = default;
};

}  // namespace tindrel
