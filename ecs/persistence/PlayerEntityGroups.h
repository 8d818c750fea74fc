#pragma once

#include <vector>

#include "ecs/generated/ContextsFwd.h"
#include "foundation/serialization/player/IPlayerEntityGroups.h"
#include "platform/di/Inject.h"
#include "platform/ecs/Group.h"

namespace tindrel {

// The entity groups the player document is written from, made once and kept, so
// every save sees the current entities in the groups' order.
class PlayerEntityGroups final : public IPlayerEntityGroups {
public:
    explicit PlayerEntityGroups(Contexts& contexts);

    std::vector<SkillEntityView> ActiveSkills() override;
    std::vector<CardEntityView> ActiveCoaches() override;
    std::vector<CardEntityView> CoachesOnCooldown() override;
    std::vector<CardEntityView> SelectedFreeCoaches() override;
    std::vector<LootboxEntityView> LootboxesInStock() override;

private:
    ecs::Group<SkillEntity>* _activeSkills;
    ecs::Group<CardEntity>* _activeCoaches;
    ecs::Group<CardEntity>* _coachesOnCooldown;
    ecs::Group<CardEntity>* _selectedFreeCoaches;
    ecs::Group<LootboxEntity>* _lootboxesInStock;
};

}  // namespace tindrel
