/*
 * Picks the class for an aura type and gives the new object its table row as model. Restoring from
 * a save takes the same path first, then applies the saved state.
 */
#include "economy/items/AuraFactory.h"

#include <utility>

#include "economy/items/IncomeAura.h"
#include "economy/items/SpeedBoostAura.h"
#include "foundation/content/EnumNames.h"
#include "platform/core/Exceptions.h"

namespace tindrel {

AuraFactory::AuraFactory(std::shared_ptr<IAuraDatabase> database) : _database(std::move(database)) {}

std::unique_ptr<Aura> AuraFactory::Create(AuraType type) {
    std::unique_ptr<Aura> aura;
    switch (type) {
        case AuraType::SpeedBoost: aura = std::make_unique<SpeedBoostAura>(); break;
        case AuraType::Income: aura = std::make_unique<IncomeAura>(); break;
    }
    // A saved number that matches no case also ends here, since the cast from the state does not
    // check it.
    if (!aura) throw core::KeyNotFoundException("[AuraFactory] No aura of type " + NameOf(type));
    aura->Initialize(_database->Get(type));
    return aura;
}

std::unique_ptr<Aura> AuraFactory::Create(const Aura::State& state) {
    std::unique_ptr<Aura> aura = Create(static_cast<AuraType>(state.Type));
    aura->Deserialize(state);
    return aura;
}

}  // namespace tindrel
