#pragma once

#include <string>
#include <string_view>

namespace tindrel::web {

// Remote hosts are reached only over https, so tokens and passwords in the query never
// cross the network in clear; plain http is for a server on this machine
// (127.0.0.0/8, localhost, [::1]).
struct WebUrlCheck {
    bool Allowed = false;
    bool IsLoopback = false;
    // Lower-case; IPv6 literals keep their brackets. Empty when the URL did not parse.
    std::string Host;
    // Why it was refused; empty when allowed. Never holds the URL itself.
    std::string Error;
};

// Parsed exactly as the transport will parse it for sending.
WebUrlCheck CheckWebUrl(std::string_view url);

}  // namespace tindrel::web
