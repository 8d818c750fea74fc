#include "monetisation/surveys/SurveySdkSettings.h"

#include <cstdlib>

namespace tindrel {

namespace {
// A secret is a line of text; a value past this is not one.
constexpr std::size_t MaxSecretBytes = 4096;

std::string Secret(const SurveySdkSettings::Environment& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (!value || value->size() > MaxSecretBytes) return {};
    return *value;
}
}  // namespace

SurveySdkSettings SurveySdkSettings::FromEnvironment(const Environment& environment) {
    SurveySdkSettings settings;
    settings.TheoremReachApiKey = Secret(environment, ApiKeyVariable);
    settings.RewardSecret = Secret(environment, SecretVariable);
    return settings;
}

SurveySdkSettings SurveySdkSettings::FromProcessEnvironment() {
    return FromEnvironment([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    });
}

}  // namespace tindrel
