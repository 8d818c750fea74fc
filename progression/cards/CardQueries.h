#pragma once

#include "ecs/contexts/Card/ECardState.h"
#include "ecs/generated/Card/CardEntity.h"
#include "foundation/records/ECardType.h"

namespace tindrel::CardQueries {

inline bool IsCoach(const CardEntity& card) { return card.hasType() && card.type()->Value == ECardType::Coach; }

inline bool HasState(const CardEntity& card, ECardState state) {
    return card.hasState() && card.state()->Value == state;
}

inline bool IsAvailable(const CardEntity& card) { return HasState(card, ECardState::Available); }

// A coach neither in its active phase nor cooling down.
inline bool IsFree(const CardEntity& card) { return !card.isActive() && !card.isCooldown(); }

// A card below its highest level that gathers experience toward the next one.
inline bool CanLevelUp(const CardEntity& card) {
    return IsAvailable(card) && card.hasLevel() && card.hasExperience() && card.hasExperienceForLevelUp() &&
           card.hasLevelUpPrice();
}

}  // namespace tindrel::CardQueries
