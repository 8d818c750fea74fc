#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tindrel::localbackend {

// How one run of the server is set up: from a JSON config file ("host", "port",
// "db", "appId", "key", "content") and the command line, which wins.
struct BackendConfig {
    std::string Host = "127.0.0.1";
    int Port = 0;
    std::filesystem::path Database;
    std::int32_t AppId = 0;
    std::string Key;
    std::filesystem::path Content = "content";
};

// Throws std::invalid_argument with a message for the user: an unknown
// option, a missing value, a host that is not loopback, no database or no key.
BackendConfig ParseBackendArguments(const std::vector<std::string>& arguments);

inline constexpr const char* BackendUsage =
    "usage: tindrel-backend [--config FILE] [--host 127.0.0.1] [--port N] --db PATH --app-id ID --app-key KEY "
    "[--content DIR]\n"
    "Port 0 picks a free port; the port served is printed on its own line on stdout.";

}  // namespace tindrel::localbackend
