#pragma once

#include <string>

#include "webapi/state/IAuthorazationService.h"
#include "platform/prefs/IPlayerPrefs.h"

namespace tindrel::WebApi {

// The token store over the stored preferences; the stored key mirrors the state
// at every change. The token is never logged.
class AuthorizationService final : public IAuthorazationService {
public:
    static constexpr const char* TokenKey = "ValtorApi.Token";

    explicit AuthorizationService(prefs::IPlayerPrefs& prefs) : _prefs(prefs) {}

    bool IsAuthorized() const override { return _isAuthorized; }
    const std::string& Token() const override { return _token; }
    // A stored empty text still counts as a token.
    void Initialize() override;
    void SetToken(const std::string& token) override;
    void LogOut() override;

private:
    prefs::IPlayerPrefs& _prefs;
    std::string _token;
    bool _isAuthorized = false;
};

}  // namespace tindrel::WebApi
