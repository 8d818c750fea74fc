#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace tindrel {

// What the player document needs of the entity world, as plain snapshots. The
// world lives above the foundation, so it is read through this interface; its
// implementation keeps one group per list, created once, and gives the
// entities in the group's enumeration order.
struct SkillEntityView {
    int32_t Id = 0;
    int32_t Level = 0;
    int64_t Timer = 0;
    // Absent until the timer systems have run once for the skill.
    std::optional<int64_t> TimerTimeLeft;
};

struct CardEntityView {
    int32_t Id = 0;
    bool IsSelected = false;
    std::optional<int64_t> Timer;
    std::optional<int64_t> TimerTimeLeft;
};

struct LootboxEntityView {
    int32_t Id = 0;
    int32_t AvailableInStock = 0;
    bool IsFree = false;
    std::optional<int64_t> NextUpdateTime;
};

// The entity world's groups that the player document is written from.
class IPlayerEntityGroups {
public:
    virtual ~IPlayerEntityGroups() = default;

    // Skills with Apply, Id, Level and Timer, not Destroyed.
    virtual std::vector<SkillEntityView> ActiveSkills() = 0;
    // Cards with Active, Selected and Timer, not Destroyed. A coach activated
    // this frame has no TimerTimeLeft yet and must still be saved.
    virtual std::vector<CardEntityView> ActiveCoaches() = 0;
    // Cards with Cooldown and Timer, not Destroyed (TimerTimeLeft as above).
    virtual std::vector<CardEntityView> CoachesOnCooldown() = 0;
    // Cards with Selected and none of Destroyed, Active, Cooldown.
    virtual std::vector<CardEntityView> SelectedFreeCoaches() = 0;
    // Lootboxes with AvailableInStock, not Destroyed.
    virtual std::vector<LootboxEntityView> LootboxesInStock() = 0;
};

}  // namespace tindrel
