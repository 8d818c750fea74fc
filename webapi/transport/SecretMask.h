#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "webapi/state/IAuthorazationService.h"

namespace tindrel {

// What stands in a logged text where a secret was.
inline constexpr std::string_view SecretMaskText = "***";

// Members whose string value is a secret in any text that carries it: "Token",
// "Email", "PasswordBase64" and "DeviceId", compared without ASCII case.
bool IsSecretMemberName(std::string_view name);

// Secret values the client knows, masked wherever they appear in a text about
// to be logged. Each is looked for as it is, JSON-escaped (also with "\/"), as
// JSON inside a JSON string, percent-encoded as in a request address (each of
// those forms) and HTML-escaped, ignoring ASCII case: an echo that re-encodes
// with lower-case hex is masked too, and masking a little more is the safe side.
class SecretMask {
public:
    // An empty value adds nothing.
    void Add(std::string_view secret);
    // The string values of the secret members of a request JSON; a text that
    // is not a JSON object adds nothing.
    void AddRequestSecrets(std::string_view requestJson);

    std::string Apply(std::string_view text) const;

private:
    std::vector<std::string> _forms;  // lower-cased, without repeats
};

// What one client knows that must never reach the log: its application key and
// whichever token is current when a line is written.
class ClientSecrets {
public:
    ClientSecrets() = default;
    ClientSecrets(std::string applicationKey, std::shared_ptr<const IAuthorazationService> authorization)
        : _key(std::move(applicationKey)), _authorization(std::move(authorization)) {}

    // The client's secrets and those of the request JSON (the request in flight).
    SecretMask For(std::string_view requestJson = {}) const;

private:
    std::string _key;
    std::shared_ptr<const IAuthorazationService> _authorization;
};

}  // namespace tindrel
