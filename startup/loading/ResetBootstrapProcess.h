#pragma once

#include <functional>
#include <memory>

#include "platform/di/Fwd.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Empties the project's entity world and initializes its bootstrap again.
class ResetBootstrapProcess final : public Process {
public:
    explicit ResetBootstrapProcess(di::Container& container) : _container(&container) {}

    void Do(std::function<void()> onComplete) override;

private:
    di::Container* _container;
};

}  // namespace tindrel
