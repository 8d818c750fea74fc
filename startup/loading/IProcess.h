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

// A step that waits on something outside the client and gives up rather than
// wait for ever: it reports the failure in place of its completion, and Retry
// starts its work again (the completion given to Do still ends it).
class IFallibleProcess {
public:
    virtual ~IFallibleProcess() = default;
    virtual void SetFailureHandler(std::function<void(const std::string& reason)> onFailure) = 0;
    virtual void Retry() = 0;
};

}  // namespace tindrel
