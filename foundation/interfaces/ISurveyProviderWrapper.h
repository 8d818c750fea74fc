#pragma once

#include <cstdint>
#include <functional>

#include "foundation/interfaces/ESurveyProviderType.h"

namespace tindrel {

class ISurveySettingsDatabase;

// One survey provider's offer wall over its SDK.
class ISurveyProviderWrapper {
public:
    using RewardCallback = std::function<void(float amount)>;
    using CallbackId = std::uint64_t;

    virtual ~ISurveyProviderWrapper() = default;

    virtual ESurveyProviderType ProviderType() const = 0;
    // Adds a callback of the reward event; the id removes it again. Both are
    // safe against a reward being raised on another thread.
    virtual CallbackId AddOnSurveyReward(RewardCallback callback) = 0;
    virtual void RemoveOnSurveyReward(CallbackId id) = 0;
    virtual void Configure(const ISurveySettingsDatabase& settings) = 0;
    virtual void ShowOfferWall() = 0;
};

}  // namespace tindrel
