/*
 * A loading step around the progress recovery service: Do calls the service and completes before
 * it returns.
 */
#pragma once

#include <functional>
#include <memory>

#include "economy/recovery/IProgressRecoveryService.h"
#include "startup/loading/IProcess.h"

namespace tindrel {

// Creates the currency entities from the profile's currencies.
class ProgressRecoveryProcess final : public IProcess, public IProgressable {
public:
    explicit ProgressRecoveryProcess(std::shared_ptr<IProgressRecoveryService> progressRecoveryService)
        : _progressRecoveryService(std::move(progressRecoveryService)) {}

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _progress; }

private:
    std::shared_ptr<IProgressRecoveryService> _progressRecoveryService;
    // 0 until Do runs, then 0.92 from before the recovery call; nothing sets it back afterwards.
    float _progress = 0.0f;
};

}  // namespace tindrel
