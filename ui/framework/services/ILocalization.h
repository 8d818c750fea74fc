#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/rx/Disposable.h"

namespace tindrel {

// Look-ups and language-change listening in one place.
class ILocalization {
public:
    virtual ~ILocalization() = default;
    virtual std::string Find(std::string_view domainKey) = 0;
    virtual std::string Find(std::string_view domain, std::string_view key) = 0;
    // Calls `action` at every language change until the handle ends.
    [[nodiscard]] virtual rx::Disposable Listen(std::function<void()> action) = 0;
};

}  // namespace tindrel
