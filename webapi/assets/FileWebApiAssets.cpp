#include "webapi/assets/FileWebApiAssets.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

namespace {

constexpr const char* Tag = "[WebApiAssets] ";

struct Secrets {
    std::string WebApiKey;

    static constexpr auto JsonFields() { return json::Fields(json::Field("WebApiKey", &Secrets::WebApiKey)); }
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

FileWebApiAssets::FileWebApiAssets(std::filesystem::path contentRoot, Environment environment)
    : _contentRoot(std::move(contentRoot)), _environment(std::move(environment)) {}

FileWebApiAssets::Environment FileWebApiAssets::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

std::string FileWebApiAssets::ReadAsset(std::string_view name) const {
    std::filesystem::path path = _contentRoot / (std::string(name) + ".json");
    auto text = ReadFile(path);
    if (!text) throw core::InvalidOperationException(std::string(Tag) + "There is no asset " + std::string(name));
    return *text;
}

std::string FileWebApiAssets::SecretKey() const {
    if (auto key = _environment(KeyVariable); key && !key->empty()) return *key;
    auto file = _environment(SecretsFileVariable);
    if (!file || file->empty()) return {};
    auto text = ReadFile(*file);
    if (!text) throw core::InvalidOperationException(std::string(Tag) + "The secrets file cannot be read");
    Secrets secrets;
    json::FromText(*text, secrets);
    return secrets.WebApiKey;
}

WebApiSettings FileWebApiAssets::LoadSettings() const {
    WebApiSettings settings;
    json::FromText(ReadAsset("WebApi/WebApiSettings"), settings);
    if (settings.Key.empty()) settings.Key = SecretKey();
    return settings;
}

WebApiRequest FileWebApiAssets::LoadRequests() const {
    WebApiRequest templates;
    json::FromText(ReadAsset("WebApi/WebApiRequest"), templates);
    return templates;
}

}  // namespace tindrel
