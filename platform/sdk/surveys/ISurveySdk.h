#pragma once

#include <memory>
#include <string>

namespace tindrel::sdk {

// Receives the survey SDK's callbacks, on the main thread.
class ISurveySdkListener {
public:
    virtual ~ISurveySdkListener() = default;
    // A survey was rewarded; the quantity comes as the SDK's text.
    virtual void OnReward(const std::string& quantity) = 0;
};

// What the game uses of the survey offer-wall SDK.
class ISurveySdk {
public:
    virtual ~ISurveySdk() = default;

    // Starts the SDK for one player. The user id is what the provider reports
    // rewards under; it names the account, never a credential.
    virtual void Start(const std::string& apiKey, const std::string& userId) = 0;
    // The object the callbacks are delivered to, by its name; a listener that
    // has gone gets none.
    virtual void SetListener(const std::string& objectName, std::weak_ptr<ISurveySdkListener> listener) = 0;
    // Opens the reward centre (the offer wall).
    virtual void ShowRewardCenter() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace tindrel::sdk
