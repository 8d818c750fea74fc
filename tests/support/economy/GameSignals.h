#pragma once

#include <memory>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowActive.h"
#include "foundation/signals/SignalWindowClose.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

namespace tindrel::testing {

// A bus on which every signal is declared as a running game declares it: the
// project's and the game scene's, and the window framework's three window signals.
class GameSignals {
public:
    GameSignals() {
        DeclareProjectSignals(_container);
        DeclareGameSignals(_container);
        _container.DeclareSignal<SignalWindowOpen>();
        _container.DeclareSignal<SignalWindowActive>();
        _container.DeclareSignal<SignalWindowClose>();
        Bus = _container.Resolve<di::SignalBus>();
    }

private:
    di::Container _container;

public:
    std::shared_ptr<di::SignalBus> Bus;
};

}  // namespace tindrel::testing
