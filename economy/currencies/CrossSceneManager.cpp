/*
 * Copies each reported hard or science balance into its own field, where a newer report overwrites
 * the older. A field stays 0 until its first signal, and CurrenciesService reads that 0 like a
 * real balance.
 */
#include "economy/currencies/CrossSceneManager.h"

#include <utility>

#include "foundation/signals/SignalHardBalance.h"
#include "foundation/signals/SignalScienceBalance.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

CrossSceneManager::CrossSceneManager(std::shared_ptr<di::SignalBus> signalBus) : _signalBus(std::move(signalBus)) {}

void CrossSceneManager::Initialize() {
    _disposable.Add(_signalBus->Subscribe<SignalHardBalance>(
        [this](const SignalHardBalance& signal) { HardBalance = signal.Balance; }));
    _disposable.Add(_signalBus->Subscribe<SignalScienceBalance>(
        [this](const SignalScienceBalance& signal) { ScienceBalance = signal.Balance; }));
}

void CrossSceneManager::Dispose() { _disposable.Dispose(); }

}  // namespace tindrel
