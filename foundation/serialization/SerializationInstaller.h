#pragma once

#include "platform/di/Installer.h"

namespace tindrel {

// The project's document serializers: the player document's writer and
// serializer (with the bonus skills its version-2 migration reads) and the
// settings document's. Each is a single instance.
//
// Needs from the container: the entity groups the player document is written
// from (IPlayerEntityGroups), the server clock (ITimeProvider) and the
// gameplay bonuses table (IGameplayBonuses).
class SerializationInstaller final : public di::Installer {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace tindrel
