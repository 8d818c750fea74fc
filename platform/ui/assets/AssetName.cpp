/*
 * Checks asset names step by step between slashes, refusing the whole name at the first bad step.
 */
#include "platform/ui/assets/AssetName.h"

namespace tindrel::ui {

namespace {

constexpr std::size_t MaxNameLength = 64;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

}  // namespace

bool IsValidAssetName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength) return false;
    std::size_t start = 0;
    // The comparison includes the end so that a trailing slash is caught: for "a/" start becomes
    // 2, the size, and the step found there is empty.
    while (start <= name.size()) {
        const std::size_t slash = name.find('/', start);
        const std::string_view step = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (step.empty() || step == "." || step == "..") return false;
        for (char c : step) {
            if (!IsNameCharacter(c)) return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

}  // namespace tindrel::ui
