/*
 * Copies the skills, coaches and lootboxes to be saved out of the entity contexts into plain
 * views. The constructor fetches the groups once, and each getter walks its group at the moment of
 * the call, so a returned list is a snapshot that later entity changes do not touch. Only pointers
 * to the groups are kept, so the contexts must outlive this object.
 */
#include "ecs/persistence/PlayerEntityGroups.h"

#include <optional>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Skill/SkillContext.h"

namespace tindrel {

namespace {

template <class TEntity>
std::optional<int64_t> TimerOf(const TEntity& entity) {
    // An absent timer is reported as nullopt, which keeps it distinct from a timer whose value is
    // 0.
    if (!entity.hasTimer()) return std::nullopt;
    return entity.timer()->Seconds;
}

template <class TEntity>
std::optional<int64_t> TimeLeftOf(const TEntity& entity) {
    if (!entity.hasTimerTimeLeft()) return std::nullopt;
    return entity.timerTimeLeft()->Seconds;
}

std::vector<CardEntityView> CardViews(const ecs::Group<CardEntity>& group) {
    std::vector<CardEntityView> views;
    for (CardEntity* card : group.GetEntities()) {
        CardEntityView view;
        // None of the card matchers demands Id, so a card without one is written with 0 instead of
        // reading a missing component.
        view.Id = card->hasId() ? card->id()->Value : 0;
        view.IsSelected = card->isSelected();
        view.Timer = TimerOf(*card);
        view.TimerTimeLeft = TimeLeftOf(*card);
        views.push_back(view);
    }
    return views;
}

}  // namespace

// The matchers decide what the getters may read untested: Id, Level and Timer for skills,
// AvailableInStock for lootboxes. Dropping one of these from its AllOf list means adding a test in
// the getter. Selected cards that are Active or on Cooldown stay out of the free group.
PlayerEntityGroups::PlayerEntityGroups(Contexts& contexts)
    : _activeSkills(&contexts.skill().GetGroup(
          SkillMatcher::AllOf({SkillMatcher::Apply(), SkillMatcher::Id(), SkillMatcher::Level(), SkillMatcher::Timer()})
              .NoneOf({SkillMatcher::Destroyed()}))),
      // A coach activated this frame has no time left yet and is still saved.
      _activeCoaches(&contexts.card().GetGroup(
          CardMatcher::AllOf({CardMatcher::Active(), CardMatcher::Selected(), CardMatcher::Timer()})
              .NoneOf({CardMatcher::Destroyed()}))),
      _coachesOnCooldown(&contexts.card().GetGroup(
          CardMatcher::AllOf({CardMatcher::Cooldown(), CardMatcher::Timer()}).NoneOf({CardMatcher::Destroyed()}))),
      _selectedFreeCoaches(&contexts.card().GetGroup(CardMatcher::AllOf({CardMatcher::Selected()})
                                                         .NoneOf({CardMatcher::Destroyed(), CardMatcher::Active(),
                                                                  CardMatcher::Cooldown()}))),
      _lootboxesInStock(&contexts.lootbox().GetGroup(
          LootboxMatcher::AllOf({LootboxMatcher::AvailableInStock()}).NoneOf({LootboxMatcher::Destroyed()}))) {}

std::vector<SkillEntityView> PlayerEntityGroups::ActiveSkills() {
    std::vector<SkillEntityView> views;
    for (SkillEntity* skill : _activeSkills->GetEntities()) {
        SkillEntityView view;
        view.Id = skill->id()->Value;
        view.Level = skill->level()->Value;
        view.Timer = skill->timer()->Seconds;
        // Time left is not part of the skill matcher, so it may be absent here, unlike the three
        // values above.
        view.TimerTimeLeft = TimeLeftOf(*skill);
        views.push_back(view);
    }
    return views;
}

std::vector<CardEntityView> PlayerEntityGroups::ActiveCoaches() { return CardViews(*_activeCoaches); }

std::vector<CardEntityView> PlayerEntityGroups::CoachesOnCooldown() { return CardViews(*_coachesOnCooldown); }

std::vector<CardEntityView> PlayerEntityGroups::SelectedFreeCoaches() { return CardViews(*_selectedFreeCoaches); }

std::vector<LootboxEntityView> PlayerEntityGroups::LootboxesInStock() {
    std::vector<LootboxEntityView> views;
    for (LootboxEntity* lootbox : _lootboxesInStock->GetEntities()) {
        LootboxEntityView view;
        view.Id = lootbox->hasId() ? lootbox->id()->Value : 0;
        view.AvailableInStock = lootbox->availableInStock()->Value;
        view.IsFree = lootbox->isFree();
        // Without a refresh time the view keeps its own default.
        if (lootbox->hasNextUpdateTime()) view.NextUpdateTime = lootbox->nextUpdateTime()->Value;
        views.push_back(view);
    }
    return views;
}

}  // namespace tindrel
