/*
 * Counts failed password checks by account and by address, and refuses further tries once either
 * count reaches its limit inside the window. Allowed is asked before a password is checked, and
 * Failed or Succeeded reports the result. These three take the mutex; Below and Add rely on it
 * being held.
 */
#include "local-backend/service/LoginThrottle.h"

#include <algorithm>

namespace tindrel::localbackend {

bool LoginThrottle::Below(const Counts& counts, std::string_view key, std::int32_t limit, std::int64_t now) const {
    auto found = counts.find(key);
    if (found == counts.end() || now - found->second.Since >= _limits.WindowMilliseconds) return true;
    // With a limit of 5, four failures still allow a try and the fifth shuts the key out until its
    // window ends.
    return found->second.Failures < limit;
}

void LoginThrottle::Add(Counts& counts, std::string_view key, std::int64_t now) {
    auto found = counts.find(key);
    if (found == counts.end()) {
        // A full map gives up its earliest window first, so its size stays within MaxTracked.
        if (counts.size() >= _limits.MaxTracked) {
            auto oldest = std::min_element(counts.begin(), counts.end(),
                                           [](const auto& a, const auto& b) { return a.second.Since < b.second.Since; });
            if (oldest != counts.end()) counts.erase(oldest);
        }
        found = counts.emplace(std::string(key), Count{0, now}).first;
    }
    // An expired window starts again at this failure, which then counts as 1.
    if (now - found->second.Since >= _limits.WindowMilliseconds) found->second = {0, now};
    ++found->second.Failures;
}

bool LoginThrottle::Allowed(std::string_view account, std::string_view address, std::int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    return Below(_accounts, account, _limits.FailuresPerAccount, now) &&
           Below(_addresses, address, _limits.FailuresPerAddress, now);
}

void LoginThrottle::Failed(std::string_view account, std::string_view address, std::int64_t now) {
    std::lock_guard<std::mutex> lock(_mutex);
    Add(_accounts, account, now);
    Add(_addresses, address, now);
}

void LoginThrottle::Succeeded(std::string_view account) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto found = _accounts.find(account);
    if (found != _accounts.end()) _accounts.erase(found);
}

}  // namespace tindrel::localbackend
