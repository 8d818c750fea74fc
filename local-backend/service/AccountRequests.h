#pragma once

#include <cstdint>

#include "local-backend/service/RequestHandler.h"

namespace tindrel::localbackend {

// The player's account: device and e-mail sign-in, registration, unlinking,
// token validation, the nickname and referrals.
class AccountRequests : public RequestHandler {
public:
    explicit AccountRequests(const RequestHandler& request) : RequestHandler(request) {}

    Outcome DeviceLogin();
    Outcome Register();
    Outcome EmailLogin();
    Outcome UnlinkDevice();
    Outcome TokenValidation();
    Outcome ApplicationInitialization();
    Outcome ChangeNickname();
    Outcome ReferralList();
    Outcome SetReferrer();
    Outcome NicknameChangePrice();

private:
    // What freeing the account from its device costs now, in site balance.
    std::int64_t UnlinkPrice(const Player& account) const;
};

}  // namespace tindrel::localbackend
