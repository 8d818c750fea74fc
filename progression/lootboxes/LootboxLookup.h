#pragma once

#include <cstdint>
#include <string_view>

#include "ecs/generated/ContextsFwd.h"

namespace tindrel {

// The entity of a lootbox kind. Requests and replies should only name kinds of the
// settings table, which all have entities; an id without one is logged under the
// caller's tag and gives null, so the request is dropped instead of failing the pass.
LootboxEntity* FindLootbox(LootboxContext& context, int32_t id, std::string_view tag);

}  // namespace tindrel
