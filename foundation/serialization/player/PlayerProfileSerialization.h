/*
 * Ties the general serialization manager to the live player profile and its saved document. The
 * two overrides give it the migration steps and a last touch on the written document.
 */
#pragma once

#include <memory>

#include "foundation/interfaces/ITimeProvider.h"
#include "foundation/serialization/SerializationManager.h"
#include "foundation/serialization/migrations/IAuraBonusSkills.h"
#include "foundation/serialization/player/PlayerProfileWriter.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Writes and reads the player document; older documents pass through the
// migrations 1 to 2 and 2 to 3.
class PlayerProfileSerialization : public SerializationManager<PlayerProfile, PlayerMigratable> {
public:
    using Deps = di::Inject<Writer<PlayerProfile, PlayerMigratable>, ITimeProvider, IAuraBonusSkills>;

    PlayerProfileSerialization(std::shared_ptr<Writer<PlayerProfile, PlayerMigratable>> writer,
                               std::shared_ptr<ITimeProvider> timeProvider, std::shared_ptr<IAuraBonusSkills> bonuses);

protected:
    MigrationTable ResolveMigrations() override;
    void OnSerialized(PlayerMigratable& document) override;

private:
    // Serves twice: it stamps the save time, and the step from 2 to 3 uses it to work out when old
    // auras end.
    std::shared_ptr<ITimeProvider> _timeProvider;
    // Kept for the step from 2 to 3, which is built in ResolveMigrations.
    std::shared_ptr<IAuraBonusSkills> _bonuses;
};

}  // namespace tindrel
