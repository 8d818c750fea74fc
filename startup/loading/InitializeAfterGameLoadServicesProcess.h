#pragma once

#include <functional>
#include <memory>

#include "startup/loading/AfterGameLoadServices.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Calls the after-load hook of the project services that need the loaded save.
class InitializeAfterGameLoadServicesProcess final : public Process, public IProgressable {
public:
    explicit InitializeAfterGameLoadServicesProcess(std::shared_ptr<AfterGameLoadServices> services)
        : _services(std::move(services)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }

private:
    std::shared_ptr<AfterGameLoadServices> _services;
    float _progress = 0.0f;
};

}  // namespace tindrel
