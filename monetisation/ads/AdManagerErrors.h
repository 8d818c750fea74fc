#pragma once

#include <map>
#include <string>

#include "monetisation/ads/IAdManager.h"

namespace tindrel {

// A network reports a failed load as its error text and then the Fail state.
// This keeps the last text each network reported until that network's next
// state report takes it, so the report carries its own network's message.
class AdManagerErrors final {
public:
    // The conditions failed loads are reported under, with the network's text.
    static constexpr const char* InterstitialFailCondition = "InterstitialOnAdFailedToLoad_event_received_with_message";
    static constexpr const char* VideoFailCondition = "VideoOnAdFailedToLoad_event_received_with_message";

    // Takes the network's error callback.
    void Listen(IAdManager& manager);
    // The text `manager` reported since its last take, or empty; forgotten once taken.
    std::string Take(const IAdManager* manager);

private:
    std::map<const IAdManager*, std::string> _errors;
};

// Clears the network's error and state callbacks: the network may outlive its
// listener, and its late reports then reach nobody.
void StopListening(IAdManager& manager);

}  // namespace tindrel
