/*
 * Registers the player and settings document serializers, together with the writers and helpers
 * bound beside them, as single instances.
 */
#include "foundation/serialization/SerializationInstaller.h"

#include "foundation/serialization/migrations/AuraBonusSkills.h"
#include "foundation/serialization/player/PlayerProfileSerialization.h"
#include "foundation/serialization/player/PlayerProfileWriter.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "foundation/serialization/settings/SettingsSerialization.h"
#include "foundation/serialization/settings/SettingsWriter.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace tindrel {

void SerializationInstaller::InstallBindings(di::Container& container) {
    container.Bind<UnplacedSkills>().AsSingle();
    // Bound under the Writer base because that is the type SerializationManager's constructor
    // takes; the document's version comes from the concrete writer.
    container.Bind<Writer<PlayerProfile, PlayerMigratable>>().To<PlayerProfileWriter>().AsSingle();
    // The serializers implement no interface of their own; callers ask for the class.
    container.Bind<PlayerProfileSerialization>().AsSingle();
    // Bound by interface, so a migration can ask for the replacement skills without knowing the
    // bonuses table behind them.
    container.Bind<IAuraBonusSkills>().To<AuraBonusSkills>().AsSingle();
    container.Bind<Writer<SettingsVo, SettingsMigratable>>().To<SettingsWriter>().AsSingle();
    container.Bind<SettingsSerialization>().AsSingle();
}

}  // namespace tindrel
