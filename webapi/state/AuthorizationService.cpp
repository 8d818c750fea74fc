/*
 * Keeps the login token in memory and in the preferences together, so a login survives a restart
 * once Initialize has run.
 */
#include "webapi/state/AuthorizationService.h"

namespace tindrel::WebApi {

void AuthorizationService::Initialize() {
    if (!_prefs.HasKey(TokenKey)) return;
    _token = _prefs.GetString(TokenKey);
    _isAuthorized = true;
}

void AuthorizationService::SetToken(const std::string& token) {
    _prefs.SetString(TokenKey, token);
    _prefs.Save();
    _token = token;
    _isAuthorized = true;
}

void AuthorizationService::LogOut() {
    // Before Initialize the flag is false, so a stored key stays.
    if (!_isAuthorized) return;
    _prefs.DeleteKey(TokenKey);
    _prefs.Save();
    _isAuthorized = false;
    _token.clear();
}

}  // namespace tindrel::WebApi
