#pragma once

#include <memory>

#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/interfaces/IGameEventCollectors.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "platform/di/Fwd.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Turns the live profile into its document and saves it, locally or remotely.
class ProgressManager {
public:
    using Deps = di::Inject<IPlayerMigratableLoader, ICurrenciesService, PlayerProfileSerialization, PlayerProfile,
                            IGameEventCollectors, di::SignalBus>;

    ProgressManager(std::shared_ptr<IPlayerMigratableLoader> loader, std::shared_ptr<ICurrenciesService> currencies,
                    std::shared_ptr<PlayerProfileSerialization> serialization, std::shared_ptr<PlayerProfile> profile,
                    std::shared_ptr<IGameEventCollectors> gameEvents, std::shared_ptr<di::SignalBus> signalBus);

    // A local save stores the document and the game-event counters in one
    // commit, off the frame; onSaved learns whether it reached the store (a
    // local save once its commit has ended, a remote one when the backend replies).
    void Save(bool isRemote, IPlayerMigratableLoader::SaveCallback onSaved = nullptr);
    void OnDeserialized();

private:
    std::shared_ptr<IPlayerMigratableLoader> _loader;
    std::shared_ptr<ICurrenciesService> _currencies;
    std::shared_ptr<PlayerProfileSerialization> _serialization;
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IGameEventCollectors> _gameEvents;
    std::shared_ptr<di::SignalBus> _signalBus;
};

}  // namespace tindrel
