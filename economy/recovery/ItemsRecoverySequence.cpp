/*
 * Walks the profile's currencies and hands each type and value to the item factory; an empty list
 * creates nothing, and repeated types are not merged here.
 */
#include "economy/recovery/ItemsRecoverySequence.h"

#include <utility>

#include "ecs/factories/ItemExtensions.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"

namespace tindrel {

ItemsRecoverySequence::ItemsRecoverySequence(std::shared_ptr<Contexts> contexts) : _contexts(std::move(contexts)) {}

void ItemsRecoverySequence::Invoke(const PlayerProfile& profile) {
    for (const Currency& currency : profile.Currencies) {
        ItemExtensions::CreateCurrency(_contexts->item(), currency.Type, currency.Value);
    }
}

}  // namespace tindrel
