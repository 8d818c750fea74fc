#pragma once

#include <exception>
#include <string_view>

#include "foundation/remoteconfig/EConfigType.h"

namespace tindrel {

// A downloaded config that does not fit its class is outside input gone wrong: it
// is logged (the problem, never the text) and the built-in table stays.
void LogBadConfig(std::string_view tag, EConfigType type, const std::exception& error);

}  // namespace tindrel
