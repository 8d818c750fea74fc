#pragma once

#include <memory>
#include <optional>
#include <string>

#include "startup/loading/IProcess.h"

namespace tindrel {

class IProcessor {
public:
    virtual ~IProcessor() = default;
    // Appends the step; returns this processor so that the calls chain.
    virtual IProcessor& AddProcess(std::shared_ptr<IProcess> process) = 0;
    // Starts the first step not started yet. An empty queue is a programming error.
    virtual void DoProcess() = 0;
};

// What the loading screen and the loading analytics read of a processor.
class ILoadingProcessor : public IProcessor {
public:
    // The mean of the progress of every progressable step added, a completed
    // one counting as full; 0 with none.
    virtual float Progress() const = 0;
    // The key of the step started last, when it has one.
    virtual std::optional<std::string> CurrentProcessName() const = 0;
    // The short class name of the step started last; empty before the first.
    virtual std::string CurrentProcessClassName() const = 0;
};

}  // namespace tindrel
