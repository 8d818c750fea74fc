#pragma once

#include <string>

// The config kinds are the backend's (its application-settings reply numbers them);
// the number is also the config's key in the config repository.
#include "webapi/records/WebApiEnums.h"

namespace tindrel {

// The value's name, or its number for a value outside the list.
std::string ToString(EConfigType type);

}  // namespace tindrel
