/*
 * A loading step that holds the list until its public flag is cleared from outside; a frame
 * interval started by Do does the checking.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Waits until another party clears Wait; checked once every update frame.
class WaitingLoadProcess final : public Process, public IProcessName {
public:
    WaitingLoadProcess(std::shared_ptr<rx::Scheduler> scheduler, std::string name = {})
        : _scheduler(std::move(scheduler)), _name(std::move(name)) {}

    // True from construction and not set again by Do, so a second Do ends at its first check
    // unless the flag is raised first.
    bool Wait = true;

    void Do(std::function<void()> onComplete) override;
    std::optional<std::string> ProcessName() const override;

private:
    std::shared_ptr<rx::Scheduler> _scheduler;
    std::string _name;
    std::function<void()> _onComplete;
    rx::Disposable _disposable;
};

}  // namespace tindrel
