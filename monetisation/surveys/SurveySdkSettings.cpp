/*
 * Fills both secrets through one bounded lookup. The lookup is passed in, so values can come from
 * the process environment or from any other source of that type.
 */
#include "monetisation/surveys/SurveySdkSettings.h"

namespace tindrel {

SurveySdkSettings SurveySdkSettings::FromEnvironment(const Environment& environment) {
    SurveySdkSettings settings;
    settings.TheoremReachApiKey = core::BoundedEnvironmentValue(environment, ApiKeyVariable);
    settings.RewardSecret = core::BoundedEnvironmentValue(environment, SecretVariable);
    return settings;
}

SurveySdkSettings SurveySdkSettings::FromProcessEnvironment() {
    return FromEnvironment(core::ProcessEnvironmentValue);
}

}  // namespace tindrel
