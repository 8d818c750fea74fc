/*
 * Finds a lootbox entity by its id and leaves a warning in the log when there is none.
 */
#include "progression/lootboxes/LootboxLookup.h"

#include <string>

#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "platform/core/Log.h"

namespace tindrel {

LootboxEntity* FindLootbox(LootboxContext& context, int32_t id, std::string_view tag) {
    LootboxEntity* lootbox = ContextsExtensions::GetEntityWithId(context, id);
    // The warning does not end the call: null still reaches the caller, which must check for it
    // before use.
    if (lootbox == nullptr) core::Log::Warning(tag, "There is no lootbox with id " + std::to_string(id));
    return lootbox;
}

}  // namespace tindrel
