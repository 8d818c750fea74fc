#include "local-backend/server/BackendConfig.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "local-backend/server/BackendServer.h"
#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

template <class T>
T Number(const std::string& text, const std::string& option) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(option + " takes a number, not \"" + text + "\"");
    }
    return value;
}

void ReadConfigFile(const std::filesystem::path& path, BackendConfig& config) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::invalid_argument("Can't read the config file " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    json::Json document;
    try {
        document = json::Parse(text.str());
        if (!document.is_object()) throw std::invalid_argument("not an object");
        config.Host = document.value("host", config.Host);
        config.Port = document.value("port", config.Port);
        config.Database = document.value("db", config.Database.string());
        config.AppId = document.value("appId", config.AppId);
        config.Key = document.value("key", config.Key);
        config.Content = document.value("content", config.Content.string());
    } catch (const std::exception& error) {
        throw std::invalid_argument("The config file " + path.string() + " is not readable: " + error.what());
    }
}

}  // namespace

BackendConfig ParseBackendArguments(const std::vector<std::string>& arguments) {
    BackendConfig config;
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--config") ReadConfigFile(arguments[i + 1], config);
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (i + 1 >= arguments.size()) throw std::invalid_argument(option + " needs a value");
        const std::string& value = arguments[++i];
        if (option == "--config") {
            continue;
        } else if (option == "--host") {
            config.Host = value;
        } else if (option == "--port") {
            config.Port = Number<int>(value, option);
        } else if (option == "--db") {
            config.Database = value;
        } else if (option == "--app-id") {
            config.AppId = Number<std::int32_t>(value, option);
        } else if (option == "--app-key") {
            config.Key = value;
        } else if (option == "--content") {
            config.Content = value;
        } else {
            throw std::invalid_argument("Unknown option " + option);
        }
    }
    if (!IsLoopbackHost(config.Host)) throw std::invalid_argument("Only a loopback host is served, not " + config.Host);
    if (config.Port < 0 || config.Port > 65535) throw std::invalid_argument("The port is out of range");
    if (config.Database.empty()) throw std::invalid_argument("No database file given (--db)");
    if (config.Key.empty()) throw std::invalid_argument("No application key given (--app-key)");
    return config;
}

}  // namespace tindrel::localbackend
