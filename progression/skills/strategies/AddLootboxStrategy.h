/*
 * Declares the instant strategy that turns a skill row into lootboxes, keeping no state of its own
 * between calls.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ecs/services/ILootboxService.h"
#include "foundation/content/skills/ISkillsVariablesDatabase.h"
#include "platform/di/Inject.h"
#include "progression/skills/ASkillStrategy.h"

namespace tindrel {

// Grants Amount lootboxes of one kind.
class AddLootboxStrategy final : public ASkillStrategy {
public:
    using Deps = di::Inject<ISkillsVariablesDatabase, ILootboxService>;

    AddLootboxStrategy(std::shared_ptr<ISkillsVariablesDatabase> skillsVariablesDatabase,
                       std::shared_ptr<ILootboxService> lootboxService);

    // SkillService files the strategy under this value, so no other bound strategy may return it.
    ESkillStrategy Strategy() const override { return ESkillStrategy::AddLootbox; }
    SkillEntity* Apply(const SkillVo& skill) override;
    // Reads the same variables row as Apply, so the text shown matches the amount granted.
    std::optional<std::string> GetSkillPower(const SkillVo& skill) override;

private:
    std::shared_ptr<ISkillsVariablesDatabase> _skillsVariablesDatabase;
    std::shared_ptr<ILootboxService> _lootboxService;
};

}  // namespace tindrel
