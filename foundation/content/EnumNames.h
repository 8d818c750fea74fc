#pragma once

#include <string>

#include "foundation/items/BoxType.h"
#include "foundation/records/AuraType.h"
#include "foundation/records/ECardRarity.h"
#include "foundation/records/ELootboxRewardType.h"
#include "foundation/records/EParameterType.h"
#include "foundation/records/StatusType.h"
#include "foundation/settings/GameContentType.h"
#include "webapi/records/WebApiEnums.h"

// Enumeration values as the tables' failure messages show them: by name, or by
// number for a value outside the enumeration.
namespace tindrel {

std::string NameOf(BoxType value);
std::string NameOf(AuraType value);
std::string NameOf(ECardRarity value);
std::string NameOf(ELootboxRewardType value);
std::string NameOf(EParameterType value);
std::string NameOf(StatusType value);
std::string NameOf(GameContentType value);
std::string NameOf(ESpinType value);

}  // namespace tindrel
