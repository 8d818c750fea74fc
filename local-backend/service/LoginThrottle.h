#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace tindrel::localbackend {

// How many password checks may fail before further tries are refused unchecked.
struct LoginLimits {
    std::int32_t FailuresPerAccount = 5;
    std::int32_t FailuresPerAddress = 20;
    // A count starts again this long after its first failure.
    std::int64_t WindowMilliseconds = 15 * 60 * 1000;
    // The accounts and addresses counted at once; past it the oldest count is dropped.
    std::size_t MaxTracked = 10'000;
};

// Failed password checks per account (e-mail) and per client address, in
// fixed windows of server time. Thread-safe.
class LoginThrottle {
public:
    explicit LoginThrottle(LoginLimits limits) : _limits(limits) {}

    // False while the account or the address has used up its failures.
    bool Allowed(std::string_view account, std::string_view address, std::int64_t now);
    void Failed(std::string_view account, std::string_view address, std::int64_t now);
    // A right password: the account's count starts again (the address's does not).
    void Succeeded(std::string_view account);

private:
    struct Count {
        std::int32_t Failures = 0;
        std::int64_t Since = 0;
    };
    using Counts = std::map<std::string, Count, std::less<>>;

    bool Below(const Counts& counts, std::string_view key, std::int32_t limit, std::int64_t now) const;
    void Add(Counts& counts, std::string_view key, std::int64_t now);

    LoginLimits _limits;
    std::mutex _mutex;
    Counts _accounts;
    Counts _addresses;
};

}  // namespace tindrel::localbackend
