/*
 * Turns an ad place's dotted key into the value an ad event carries, choosing the result's shape
 * by the number of parts between the dots.
 */
#include "foundation/signals/AdPlace.h"

#include <vector>

#include "platform/core/Throw.h"

namespace tindrel {

std::variant<std::string, std::map<std::string, std::string>> AdPlace::GetEvent() const {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= Key.size()) {
        const size_t dot = Key.find('.', start);
        const size_t end = dot == std::string::npos ? Key.size() : dot;
        // Empty parts are dropped: "game..spin" gives "game" and "spin", hence {"game": "spin"}.
        if (end > start) parts.push_back(Key.substr(start, end - start));
        if (dot == std::string::npos) break;
        // Past a trailing dot, start equals Key.size(), which the loop still admits; find then
        // returns npos and the loop ends.
        start = dot + 1;
    }
    if (parts.size() > 2) core::ThrowException("[AdPlace] Event keys more 2! Event: " + Key);
    if (parts.size() == 2) return std::map<std::string, std::string>{{parts[0], parts[1]}};
    return Key;
}

}  // namespace tindrel
