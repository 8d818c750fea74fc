#pragma once

#include <string>

#include "foundation/config/AuraType.h"
#include "foundation/config/ECardRarity.h"
#include "foundation/config/ELootboxRewardType.h"
#include "foundation/config/EParameterType.h"
#include "foundation/config/StatusType.h"
#include "foundation/items/BoxType.h"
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
