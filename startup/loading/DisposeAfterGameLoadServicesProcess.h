#pragma once

#include <functional>
#include <memory>

#include "startup/loading/AfterGameLoadServices.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Disposes the after-load services that the last game load initialized.
class DisposeAfterGameLoadServicesProcess final : public Process {
public:
    explicit DisposeAfterGameLoadServicesProcess(std::shared_ptr<AfterGameLoadServices> services)
        : _services(std::move(services)) {}

    void Do(std::function<void()> onComplete) override;

private:
    std::shared_ptr<AfterGameLoadServices> _services;
};

}  // namespace tindrel
