#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "foundation/interfaces/ILocalizationProvider.h"

namespace tindrel::testing {

// Answers every key with the key itself behind a fixed prefix, so a test sees
// which key was looked up.
class EchoLocalization final : public ILocalizationProvider {
public:
    explicit EchoLocalization(std::string prefix = "") : _prefix(std::move(prefix)) {}

    std::string Find(std::string_view domainKey) override { return _prefix + std::string(domainKey); }
    std::string Find(std::string_view domain, std::string_view key) override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    bool TryFind(std::string_view domainKey, std::string& value) override {
        value = Find(domainKey);
        return true;
    }

private:
    std::string _prefix;
};

}  // namespace tindrel::testing
