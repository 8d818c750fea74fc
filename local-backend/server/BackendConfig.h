#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tindrel::localbackend {

// How one run of the server is set up: from a JSON config file ("host", "port",
// "db", "appId", "key", "keyFile", "content"), the environment and the command
// line, which wins.
struct BackendConfig {
    std::string Host = "127.0.0.1";
    int Port = 0;
    std::filesystem::path Database;
    std::int32_t AppId = 0;
    std::string Key;
    std::filesystem::path Content = "content";
    // The secret survey providers' reward reports carry; empty: every report is refused.
    std::string SurveySecret;
    // The token log batches carry in their address; empty: every batch is refused.
    std::string LogIntakeToken;
    // --help: print the usage and stop; nothing else is checked.
    bool Help = false;
};

// The environment variable that may hold the application key.
inline constexpr const char* BackendKeyVariable = "TINDREL_BACKEND_KEY";
// The environment variable that may hold the survey reward reports' secret.
inline constexpr const char* SurveySecretVariable = "TINDREL_SURVEY_SECRET";
// The environment variable that may hold the log intake's token.
inline constexpr const char* LogIntakeTokenVariable = "TINDREL_LOG_INTAKE_TOKEN";
// A key file holds the key alone; a final line break is not part of it.
inline constexpr std::size_t MaxKeyFileBytes = 4096;

// A variable's value, or nothing when it is not set.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The key is taken from the first of: the command line (--app-key-file or
// --app-key), TINDREL_BACKEND_KEY, the config file ("keyFile" or "key"). Throws
// std::invalid_argument with a message for the user: an unknown option, a
// missing value, a host that is not loopback, no database, no key, an empty
// key, or a key file that is unreadable, empty or larger than MaxKeyFileBytes
// (naming the file). No message holds the key. The survey secret is taken from
// TINDREL_SURVEY_SECRET only, the log intake's token from TINDREL_LOG_INTAKE_TOKEN
// only; a value longer than MaxKeyFileBytes is refused.
BackendConfig ParseBackendArguments(const std::vector<std::string>& arguments,
                                    const Environment& environment = ProcessEnvironment);

inline constexpr const char* BackendUsage =
    "usage: tindrel-backend [--config FILE] [--host 127.0.0.1] [--port N] --db PATH --app-id ID\n"
    "                       [--app-key-file FILE | --app-key KEY] [--content DIR]\n"
    "The application key comes from --app-key-file, else the environment variable TINDREL_BACKEND_KEY, else the\n"
    "config file's \"keyFile\" or \"key\"; --app-key also works, but a command line is visible to every local user.\n"
    "Port 0 picks a free port; the port served is printed on its own line on stdout.\n"
    "Survey reward reports (POST /survey/reward) are accepted only with the secret of TINDREL_SURVEY_SECRET.\n"
    "Log batches (POST /inputs/TOKEN/tag/http) are accepted only with the token of TINDREL_LOG_INTAKE_TOKEN.";

}  // namespace tindrel::localbackend
