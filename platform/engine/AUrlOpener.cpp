#include "platform/engine/AUrlOpener.h"

#include "platform/core/Log.h"

namespace tindrel::engine {

namespace {

constexpr std::string_view Tag = "UrlOpener";

bool SchemeIs(std::string_view url, std::string_view scheme) {
    if (url.size() < scheme.size() + 3) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != scheme[i]) return false;
    }
    return url.substr(scheme.size(), 3) == "://";
}

}  // namespace

bool AUrlOpener::IsOpenable(std::string_view url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    size_t hostStart;
    if (SchemeIs(url, "https")) {
        hostStart = 8;
    } else if (SchemeIs(url, "http")) {
        hostStart = 7;
    } else {
        return false;
    }
    const size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string_view authority = url.substr(hostStart, hostEnd == std::string_view::npos ? url.size() - hostStart : hostEnd - hostStart);
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

bool AUrlOpener::OpenURL(std::string_view url) {
    if (!IsOpenable(url)) {
        // The address itself is not logged: it may carry a referral code or worse.
        core::Log::Warning(Tag, "Refused to open an address that is not a plain http or https address");
        return false;
    }
    Open(std::string(url));
    return true;
}

}  // namespace tindrel::engine
