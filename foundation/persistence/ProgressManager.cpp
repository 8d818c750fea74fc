/*
 * Saves progress by turning the live profile into a document and giving it to the loader, for the
 * phone or the backend, with the game event counters saved alongside.
 */
#include "foundation/persistence/ProgressManager.h"

#include <utility>

#include "foundation/interfaces/BackendSignals.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

ProgressManager::ProgressManager(std::shared_ptr<IPlayerMigratableLoader> loader,
                                 std::shared_ptr<ICurrenciesService> currencies,
                                 std::shared_ptr<PlayerProfileSerialization> serialization,
                                 std::shared_ptr<PlayerProfile> profile,
                                 std::shared_ptr<IGameEventCollectors> gameEvents,
                                 std::shared_ptr<di::SignalBus> signalBus)
    : _loader(std::move(loader)),
      _currencies(std::move(currencies)),
      _serialization(std::move(serialization)),
      _profile(std::move(profile)),
      _gameEvents(std::move(gameEvents)),
      _signalBus(std::move(signalBus)) {}

void ProgressManager::Save(bool isRemote, IPlayerMigratableLoader::SaveCallback onSaved) {
    // Must come before SerializeProfile, which reads the profile; otherwise the document could
    // carry older amounts.
    _profile->Currencies = _currencies->GetCurrencies();
    auto document = std::make_shared<PlayerMigratable>(_serialization->SerializeProfile(*_profile));
    if (isRemote) {
        // The document goes to the backend here, so no local document save follows that would
        // commit the counters; they are saved by a call of their own.
        _loader->Save(std::move(document), true, std::move(onSaved));
        _gameEvents->SaveCollectors();
        return;
    }
    // The counters go first, so that the document's save commits both at once.
    _gameEvents->WriteCollectors();
    _loader->Save(std::move(document), false, std::move(onSaved));
}

// Fires the same signal as PlayerProfileInitializer, without changing the profile.
void ProgressManager::OnDeserialized() { _signalBus->Fire(SignalProfileDeserialized{}); }

}  // namespace tindrel
