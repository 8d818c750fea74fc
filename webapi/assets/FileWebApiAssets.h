#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "webapi/api/IWebApiAssets.h"

namespace tindrel {

// Reads the two assets as JSON files under a content root
// ("<root>/WebApi/WebApiSettings.json", "<root>/WebApi/WebApiRequest.json").
//
// The application key is a secret and is never committed: when the settings
// asset leaves it empty it is taken from the environment variable
// TINDREL_WEBAPI_KEY, or else from the JSON file named by TINDREL_SECRETS_FILE
// (member "WebApiKey"). It is never logged. A file that cannot be read, or
// whose text does not fit its record, throws naming the file.
class FileWebApiAssets final : public IWebApiAssets {
public:
    static constexpr const char* KeyVariable = "TINDREL_WEBAPI_KEY";
    static constexpr const char* SecretsFileVariable = "TINDREL_SECRETS_FILE";

    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    explicit FileWebApiAssets(std::filesystem::path contentRoot, Environment environment = ProcessEnvironment());

    WebApiSettings LoadSettings() const override;
    WebApiRequest LoadRequests() const override;

    static Environment ProcessEnvironment();

private:
    std::filesystem::path AssetPath(std::string_view name) const;
    std::string SecretKey() const;

    std::filesystem::path _contentRoot;
    Environment _environment;
};

}  // namespace tindrel
