#pragma once

#include <vector>

#include "ui/framework/services/Language.h"

namespace tindrel {

// The current language. Every assignment fires SignalLanguageChanged.
class ILocalizationLanguage {
public:
    virtual ~ILocalizationLanguage() = default;
    virtual const std::vector<Language>& AvailableLanguages() const = 0;
    virtual Language CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(Language language) = 0;
    // The available language at that index.
    virtual void SetLanguage(int index) = 0;
    virtual void NextLanguage() = 0;
    virtual void PreviousLanguage() = 0;
};

}  // namespace tindrel
