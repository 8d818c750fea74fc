/*
 * Fills in the player-specific parts of the general serialization manager: the writer goes to the
 * base class, while the save time and the migration steps are supplied here.
 */
#include "foundation/serialization/player/PlayerProfileSerialization.h"

#include <utility>

#include "foundation/serialization/migrations/PlayerMigratableV1ToV2.h"
#include "foundation/serialization/migrations/PlayerMigratableV2ToV3.h"

namespace tindrel {

PlayerProfileSerialization::PlayerProfileSerialization(std::shared_ptr<Writer<PlayerProfile, PlayerMigratable>> writer,
                                                       std::shared_ptr<ITimeProvider> timeProvider,
                                                       std::shared_ptr<IAuraBonusSkills> bonuses)
    : SerializationManager<PlayerProfile, PlayerMigratable>(std::move(writer)),
      _timeProvider(std::move(timeProvider)),
      _bonuses(std::move(bonuses)) {}

// The writer leaves SavedAt at 0, so the time is stamped here. It is in milliseconds, unlike the
// skill timers, which are in seconds.
void PlayerProfileSerialization::OnSerialized(PlayerMigratable& document) {
    document.SavedAt = _timeProvider->NetworkTimeMM().Value();
}

PlayerProfileSerialization::MigrationTable PlayerProfileSerialization::ResolveMigrations() {
    MigrationTable migrations;
    // Each key is the version a step starts from: 1 leads to 2, and 2 leads to 3.
    migrations[1] = std::make_shared<PlayerMigratableV1ToV2>();
    migrations[2] = std::make_shared<PlayerMigratableV2ToV3>(_timeProvider, _bonuses);
    return migrations;
}

}  // namespace tindrel
