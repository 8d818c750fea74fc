/*
 * Files each network's latest error text under the network's address; a take moves the text out
 * and erases the entry.
 */
#include "monetisation/ads/AdManagerErrors.h"

#include <utility>

namespace tindrel {

void AdManagerErrors::Listen(IAdManager& manager) {
    const IAdManager* source = &manager;
    // A newer text overwrites an untaken one: after "a", then "b", Take returns "b".
    manager.ListenError([this, source](const std::string& error) { _errors[source] = error; });
}

std::string AdManagerErrors::Take(const IAdManager* manager) {
    auto found = _errors.find(manager);
    if (found == _errors.end()) return {};
    std::string error = std::move(found->second);
    _errors.erase(found);
    return error;
}

void StopListening(IAdManager& manager) {
    manager.ListenError({});
    manager.ListenInterstitialState({});
    manager.ListenVideoState({});
}

}  // namespace tindrel
