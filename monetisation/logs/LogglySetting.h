#pragma once

#include <string>

namespace tindrel {

// The log types a line is sent as.
enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogType type);

class ILogglySetting {
public:
    virtual ~ILogglySetting() = default;
    virtual const std::string& Token() const = 0;
    virtual bool IsLogTypeBlocked(LogType type) const = 0;
};

// The log intake's settings of the run. The token is a secret: empty by
// default, read from the environment, never logged. Without it nothing is sent.
class LogglySetting final : public ILogglySetting {
public:
    std::string token;
    // The intake's address up to its path ("https://host/"); empty: the backend's domain.
    std::string address;
    bool blockLog = false;
    bool blockWarnings = false;
    bool blockErrors = false;
    bool blockException = false;

    const std::string& Token() const override { return token; }
    bool IsLogTypeBlocked(LogType type) const override;

    // TINDREL_LOG_INTAKE_TOKEN and TINDREL_LOG_INTAKE_ADDRESS, when set.
    static LogglySetting FromEnvironment();
};

inline constexpr const char* LogIntakeTokenVariable = "TINDREL_LOG_INTAKE_TOKEN";
inline constexpr const char* LogIntakeAddressVariable = "TINDREL_LOG_INTAKE_ADDRESS";

}  // namespace tindrel
