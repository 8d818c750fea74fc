/*
 * Translates the device's language into one the game knows and sets it as current when the project
 * starts. The mapping is a static function without state, so it can be used without the service.
 */
#include "startup/installers/LocalizationLanguageInitialization.h"

namespace tindrel {

Language LocalizationLanguageInitialization::FromSystemLanguage(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    switch (language) {
        case SystemLanguage::Arabic: return Language::Arabic;
        // Belarusian shares the Russian result.
        case SystemLanguage::Belarusian:
        case SystemLanguage::Russian: return Language::Russian;
        case SystemLanguage::Ukrainian: return Language::Ukrainian;
        case SystemLanguage::French: return Language::French;
        case SystemLanguage::German: return Language::German;
        case SystemLanguage::Indonesian: return Language::Indonesian;
        case SystemLanguage::Italian: return Language::Italian;
        case SystemLanguage::Korean: return Language::Korean;
        case SystemLanguage::Portuguese: return Language::Portuguese;
        case SystemLanguage::Spanish: return Language::Spanish;
        case SystemLanguage::ChineseSimplified: return Language::ChineseSimplified;
        // English itself lands here, as does any language without a case above.
        default: return Language::English;
    }
}

void LocalizationLanguageInitialization::Initialize() {
    // Read once, so a later change on the device has no effect until this runs again.
    _localizationLanguage->SetCurrentLanguage(FromSystemLanguage(_deviceInfo->Language()));
}

}  // namespace tindrel
