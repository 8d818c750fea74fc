/*
 * Builds a new player document from the live profile, the entity groups and the list of unplaced
 * skills. Lists and plain numbers come from the profile, while skills, coaches and lootbox stock
 * are read from the entity world at the moment of the call. The writer does not set the document's
 * version or its save time: the version is reported by Version, and the time is stamped afterwards
 * by PlayerProfileSerialization.
 */
#include "foundation/serialization/player/PlayerProfileWriter.h"

#include <utility>

#include "foundation/numbers/BigIntegerText.h"
#include "foundation/serialization/SerializerExtensions.h"

namespace tindrel {

using Serialization::Models::CardState;
using Serialization::Models::LootboxState;
using Serialization::Models::SkillState;

PlayerProfileWriter::PlayerProfileWriter(std::shared_ptr<IPlayerEntityGroups> groups,
                                         std::shared_ptr<UnplacedSkills> unplacedSkills)
    : _groups(std::move(groups)), _unplacedSkills(std::move(unplacedSkills)) {}

PlayerMigratable PlayerProfileWriter::WriteData(const PlayerProfile& profile) {
    PlayerMigratable document;
    document.Units = SerializerExtensions::Serialize(profile.Units);
    document.Boxs = SerializerExtensions::Serialize(profile.Boxes);
    document.BoxsQueue = SerializerExtensions::Serialize(profile.BoxesQueue);
    document.Hangars = SerializerExtensions::Serialize(profile.Hangars);
    document.WorkingUnits = SerializerExtensions::Serialize(profile.WorkingUnits);
    document.Currencies = SerializerExtensions::Serialize(profile.Currencies);
    document.BuyedItems = SerializerExtensions::Serialize(profile.BoughtItems);

    for (const SkillEntityView& skill : _groups->ActiveSkills()) {
        SkillState state;
        state.SkillId = skill.Id;
        state.SkillLevel = skill.Level;
        state.EndTime = skill.Timer;
        // The time left may not have been computed yet; the skill is still saved, with 0 here and
        // its real end in EndTime.
        state.TimeLeft = skill.TimerTimeLeft.value_or(0);
        document.Skills.push_back(state);
    }
    const auto& unplaced = _unplacedSkills->States;
    // The states are copied, so the list stays whole for the next save.
    document.Skills.insert(document.Skills.end(), unplaced.begin(), unplaced.end());

    // All three groups are fetched first so that the space can be reserved once. They end up in a
    // single list, where the activity value records which group a coach came from.
    auto active = _groups->ActiveCoaches();
    auto cooldown = _groups->CoachesOnCooldown();
    auto free = _groups->SelectedFreeCoaches();
    document.ActiveCoaches.reserve(active.size() + cooldown.size() + free.size());
    for (const CardEntityView& card : active) {
        document.ActiveCoaches.emplace_back(card.Id, card.Timer.value_or(0), card.TimerTimeLeft.value_or(0),
                                            card.IsSelected, ECardActivity::Active);
    }
    for (const CardEntityView& card : cooldown) {
        document.ActiveCoaches.emplace_back(card.Id, card.Timer.value_or(0), card.TimerTimeLeft.value_or(0),
                                            card.IsSelected, ECardActivity::Cooldown);
    }
    for (const CardEntityView& card : free) {
        // A selected coach that is neither active nor cooling down has no timer to keep, so both
        // times are 0.
        document.ActiveCoaches.emplace_back(card.Id, 0, 0, card.IsSelected, ECardActivity::Free);
    }

    for (const LootboxEntityView& lootbox : _groups->LootboxesInStock()) {
        // A free lootbox gets 0 even if it has an update time. Otherwise a time of 500 is saved as
        // 500, and a missing one as 0.
        int64_t next = (!lootbox.IsFree && lootbox.NextUpdateTime) ? *lootbox.NextUpdateTime : 0;
        document.AvailableLootboses.emplace_back(lootbox.Id, lootbox.AvailableInStock, next);
    }

    document.Experience = profile.Experience;
    document.BuyedPlaces = profile.BoughtPlaces;
    document.Level = profile.Level;
    document.MaxUnitLevel = profile.MaxUnitLevel;
    // The total can outgrow 64 bits, so it is saved as decimal text.
    document.TotalEarningSoftCurrency = ToDecimalString(profile.TotalEarningSoftCurrency);
    return document;
}

}  // namespace tindrel
