#include "economy/items/IncomeAura.h"

#include <algorithm>

namespace tindrel {

// The argument is ignored: an income boost always stacks by its own duration.
void IncomeAura::Stack(float) { _endTime = std::min(_endTime + Model.Duration, Model.Max); }

void IncomeAura::Remove(PlayerProfile&) {}

}  // namespace tindrel
