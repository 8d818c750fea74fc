#pragma once

#include <functional>

namespace tindrel {

// One step of the loading pipeline: it does its work and calls onComplete
// when finished. A step that never calls it holds the pipeline there.
class Process {
public:
    virtual ~Process() = default;
    virtual void Do(std::function<void()> onComplete) = 0;
};

}  // namespace tindrel
