#pragma once

#include <functional>
#include <memory>

#include "platform/di/Fwd.h"
#include "startup/loading/Process.h"

namespace tindrel {

// Ends the game load: the services that save, count offline time or schedule
// notifications hear that the application has the focus.
class GameActiveFocusProcess final : public Process {
public:
    explicit GameActiveFocusProcess(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

    void Do(std::function<void()> onComplete) override;

private:
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
