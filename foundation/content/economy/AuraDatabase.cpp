/*
 * Finds auras by type and changes their maximum in place; reading and writing share one search,
 * which fails on an unknown type.
 */
#include "foundation/content/economy/AuraDatabase.h"

#include "foundation/content/ContentErrors.h"
#include "foundation/content/EnumNames.h"
#include "foundation/content/ReadTable.h"

namespace tindrel {

AuraVo* AuraDatabase::Find(AuraType type) {
    AuraVo* row = FindFirst(_array, [&](const AuraVo& r) { return r.Type == type; });
    if (row == nullptr) ThrowContentMiss("[AuraDatabase] Can't find aura with type: " + NameOf(type));
    return row;
}

// Find is non-const so that SetMaxAmount can write through its pointer; it changes nothing itself,
// which is what makes the cast allowed here.
const AuraVo& AuraDatabase::Get(AuraType type) const { return *const_cast<AuraDatabase*>(this)->Find(type); }

// The cast to float can round amounts above 16,777,216: 16,777,217 becomes 16,777,216.
void AuraDatabase::SetMaxAmount(AuraType type, int64_t amount) { Find(type)->Max = static_cast<float>(amount); }

std::shared_ptr<AuraDatabase> AuraDatabase::ReadJson(std::string_view text) {
    return ReadTable<AuraDatabase>(text);
}

}  // namespace tindrel
