/*
 * Writes one error line that gives the config's type by name and number, followed by the
 * exception's own message.
 */
#include "foundation/remoteconfig/ConfigErrors.h"

#include <string>

#include "platform/core/Log.h"

namespace tindrel {

void LogBadConfig(std::string_view tag, EConfigType type, const std::exception& error) {
    core::Log::Error(tag, "Downloaded config " + ToString(type) + " (" + std::to_string(static_cast<int32_t>(type)) +
                              ") is not valid, the built-in table stays: " + error.what());
}

}  // namespace tindrel
