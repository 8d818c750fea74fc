#pragma once

#include <memory>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/serialization/Writer.h"
#include "foundation/serialization/models/PlayerMigratable.h"
#include "foundation/serialization/player/IPlayerEntityGroups.h"
#include "foundation/serialization/player/UnplacedSkills.h"
#include "platform/di/Inject.h"

namespace tindrel {

// Writes the live profile and the running skills, coaches and lootbox stock
// into the version-3 player document; the saved skills that could not be placed
// follow the running ones, unchanged.
class PlayerProfileWriter final : public Writer<PlayerProfile, PlayerMigratable> {
public:
    using Deps = di::Inject<IPlayerEntityGroups, UnplacedSkills>;

    explicit PlayerProfileWriter(std::shared_ptr<IPlayerEntityGroups> groups,
                                 std::shared_ptr<UnplacedSkills> unplacedSkills = std::make_shared<UnplacedSkills>());

    int32_t Version() const override { return 3; }
    PlayerMigratable WriteData(const PlayerProfile& profile) override;

private:
    std::shared_ptr<IPlayerEntityGroups> _groups;
    std::shared_ptr<UnplacedSkills> _unplacedSkills;
};

}  // namespace tindrel
