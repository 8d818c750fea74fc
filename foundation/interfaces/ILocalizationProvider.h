#pragma once

#include <string>
#include <string_view>

namespace tindrel {

// Texts of the current language by dotted key (domain, then key, joined by ".").
// Language changes are announced as SignalLanguageChanged.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    // A missing key is logged and raised to the caller.
    virtual std::string Find(std::string_view domainKey) = 0;
    // A missing key is logged and the composed key returned as the text.
    virtual std::string Find(std::string_view domain, std::string_view key) = 0;
    // True and the text when the key exists; false and "" when not. Never logs.
    virtual bool TryFind(std::string_view domainKey, std::string& value) = 0;
};

}  // namespace tindrel
