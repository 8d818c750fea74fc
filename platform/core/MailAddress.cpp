#include "platform/core/MailAddress.h"

#include <cstddef>

namespace tindrel::core {

namespace {

constexpr std::size_t MaxAddressLength = 254;
// A display name and its brackets on top of the longest address.
constexpr std::size_t MaxTextLength = 1024;

bool IsLetterOrDigit(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

bool IsLocalPart(std::string_view local) {
    if (local.empty()) return false;
    for (unsigned char c : local) {
        if (!IsLetterOrDigit(c) && c != '.' && c != '_' && c != '%' && c != '+' && c != '-') return false;
    }
    return true;
}

bool IsDomain(std::string_view domain) {
    std::size_t labels = 0;
    std::string_view last;
    while (true) {
        const std::size_t dot = domain.find('.');
        const std::string_view label = domain.substr(0, dot);
        if (label.empty() || label.front() == '-' || label.back() == '-') return false;
        for (unsigned char c : label) {
            if (!IsLetterOrDigit(c) && c != '-') return false;
        }
        ++labels;
        last = label;
        if (dot == std::string_view::npos) break;
        domain.remove_prefix(dot + 1);
    }
    // A top-level domain is never all digits: "kit@10.0.0.1" is no address.
    return labels >= 2 && last.size() >= 2 && last.find_first_not_of("0123456789") != std::string_view::npos;
}

}  // namespace

bool IsMailAddress(std::string_view address) {
    if (address.size() > MaxAddressLength) return false;
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    return IsLocalPart(address.substr(0, at)) && IsDomain(address.substr(at + 1));
}

std::optional<std::string> ParseMailAddress(std::string_view text) {
    if (text.size() > MaxTextLength) return std::nullopt;
    // Nothing is trimmed: a blank around a bare address makes it no address.
    if (!text.empty() && text.back() == '>') {
        const std::size_t open = text.rfind('<');
        if (open == std::string_view::npos) return std::nullopt;
        const std::string_view name = text.substr(0, open);
        // The name is free text, but brackets in it would make the address ambiguous.
        if (name.find_first_of("<>") != std::string_view::npos) return std::nullopt;
        const std::string_view address = text.substr(open + 1, text.size() - open - 2);
        if (!IsMailAddress(address)) return std::nullopt;
        return std::string(address);
    }
    if (!IsMailAddress(text)) return std::nullopt;
    return std::string(text);
}

}  // namespace tindrel::core
