/*
 * Supplies the remote log's settings: the names its records carry for each type, the per-type
 * block switches and the values read from the environment.
 */
#include "monetisation/logs/LogglySetting.h"

#include <cstdlib>

namespace tindrel {

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

bool LogglySetting::IsLogTypeBlocked(LogType type) const {
    switch (type) {
        case LogType::Error: return blockErrors;
        case LogType::Warning: return blockWarnings;
        case LogType::Log: return blockLog;
        case LogType::Exception: return blockException;
        // Assert has no switch of its own, so it cannot be blocked.
        case LogType::Assert: return false;
    }
    return false;
}

LogglySetting LogglySetting::FromEnvironment() {
    LogglySetting setting;
    // getenv returns null for an unset variable, and a std::string must not be assigned from null;
    // the test leaves the default in place. A variable that is set but empty gives the same result
    // as an unset one.
    if (const char* token = std::getenv(LogIntakeTokenVariable)) setting.token = token;
    if (const char* address = std::getenv(LogIntakeAddressVariable)) setting.address = address;
    return setting;
}

}  // namespace tindrel
