#pragma once

#include <string>
#include <string_view>

namespace tindrel {

// Texts of the current language by dotted key (domain, then key).
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    virtual std::string Find(std::string_view key) = 0;
};

}  // namespace tindrel
