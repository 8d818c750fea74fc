#include "webapi/assets/FileWebApiAssets.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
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

// Settings files are a few kilobytes; the bound keeps a wrong path (a device,
// a huge log) from being read whole.
constexpr std::size_t MaxFileBytes = 1024 * 1024;

[[noreturn]] void Fail(std::string_view kind, const std::filesystem::path& path, const std::string& problem) {
    throw core::InvalidOperationException(std::string(Tag) + "The " + std::string(kind) + " file " + path.string() +
                                          " " + problem);
}

// The file's text; throws naming the file when it cannot be read or is too large.
std::string ReadFile(std::string_view kind, const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Fail(kind, path, "cannot be read");
    std::string text;
    char buffer[16 * 1024];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > MaxFileBytes) Fail(kind, path, "is larger than " + std::to_string(MaxFileBytes) + " bytes");
    }
    if (file.bad()) Fail(kind, path, "cannot be read");
    return text;
}

// Fills the record from the file; a text that is not JSON or does not fit the
// record throws naming the file and the member. The reader's messages never
// quote the text, so a secret in it stays out of the log.
template <class Record>
void ReadRecord(std::string_view kind, const std::filesystem::path& path, Record& record) {
    const std::string text = ReadFile(kind, path);
    try {
        json::FromText(text, record);
    } catch (const std::exception& error) {
        Fail(kind, path, std::string("is not valid: ") + error.what());
    }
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

std::filesystem::path FileWebApiAssets::AssetPath(std::string_view name) const {
    return _contentRoot / (std::string(name) + ".json");
}

std::string FileWebApiAssets::SecretKey() const {
    if (auto key = _environment(KeyVariable); key && !key->empty()) return *key;
    auto file = _environment(SecretsFileVariable);
    if (!file || file->empty()) return {};
    Secrets secrets;
    ReadRecord("secrets", *file, secrets);
    return secrets.WebApiKey;
}

WebApiSettings FileWebApiAssets::LoadSettings() const {
    WebApiSettings settings;
    ReadRecord("settings", AssetPath("WebApi/WebApiSettings"), settings);
    if (settings.Key.empty()) settings.Key = SecretKey();
    return settings;
}

WebApiRequest FileWebApiAssets::LoadRequests() const {
    WebApiRequest templates;
    ReadRecord("settings", AssetPath("WebApi/WebApiRequest"), templates);
    return templates;
}

}  // namespace tindrel
