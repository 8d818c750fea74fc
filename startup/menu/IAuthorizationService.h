#pragma once

namespace tindrel::Menu {

// The menu's start-up flow as its screens drive it: the notice's retry and the
// privacy consent.
class IAuthorizationService {
public:
    virtual ~IAuthorizationService() = default;
    // Runs the flow from the reachability check. Ignored while the flow runs.
    virtual void Authorize() = 0;
    // Goes on at the sign-in once the privacy policy was accepted; ignored
    // unless the flow waits for that consent.
    virtual void SignIn() = 0;
};

}  // namespace tindrel::Menu
