/*
 * Declares the strategy for skills that hand out boxes once instead of staying in force. It holds
 * no state of its own between calls: the row comes from the variables database, and the result
 * goes to the box manager together with the profile.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "foundation/interfaces/IBoxManager.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// Queues Amount boxes of the row's box type; they wait in the queue for a free hangar.
class DropBoxStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<PlayerProfile, IBoxManager, ISkillsVariablesDatabase>;

    DropBoxStrategy(std::shared_ptr<PlayerProfile> profile, std::shared_ptr<IBoxManager> boxManager,
                    std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase);

    ESkillStrategy Strategy() const override { return ESkillStrategy::DropBox; }
    // Gives null on success, so a caller must not expect an entity. Each call queues the full
    // amount again, as nothing here remembers an earlier one.
    SkillEntity* Apply(const SkillVo& skill) override;
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

private:
    std::shared_ptr<PlayerProfile> _profile;
    std::shared_ptr<IBoxManager> _boxManager;
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
};

}  // namespace tindrel
