#pragma once

#include <string>

#include "platform/core/Environment.h"

namespace tindrel {

// The survey SDK's secrets, read at run time and never committed or logged:
// the provider's API key (over the survey settings table's, which ships empty)
// and the secret the stand-in's reward reports carry to the backend.
struct SurveySdkSettings {
    static constexpr const char* ApiKeyVariable = "TINDREL_THEOREMREACH_API_KEY";
    static constexpr const char* SecretVariable = "TINDREL_SURVEY_SECRET";

    std::string TheoremReachApiKey;
    std::string RewardSecret;

    using Environment = core::Environment;
    // A value past a line of text's length is ignored (left empty).
    static SurveySdkSettings FromEnvironment(const Environment& environment);
    static SurveySdkSettings FromProcessEnvironment();
};

}  // namespace tindrel
