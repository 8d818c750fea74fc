/*
 * Holds the current language and announces each assignment with a signal. Every way of changing it
 * ends in SetCurrentLanguage, the one place that writes the field and fires. Moves by index or to
 * a neighbour follow the order of the table's languages.
 */
#include "ui/framework/services/LanguageDetector.h"

#include <algorithm>
#include <utility>

#include "foundation/signals/SignalLanguageChanged.h"
#include "platform/core/Throw.h"
#include "platform/di/SignalBus.h"

namespace tindrel {

// The language list is copied, so later changes to the data don't show here. The signal fires
// during construction, so a listener that subscribes afterwards has to read CurrentLanguage
// itself.
LanguageDetector::LanguageDetector(std::shared_ptr<LocalizationData> data, std::shared_ptr<LanguageGroups> groups,
                                   std::shared_ptr<di::SignalBus> signalBus,
                                   std::shared_ptr<engine::IDeviceInfo> deviceInfo)
    : _availableLanguages(data->Languages), _signalBus(std::move(signalBus)) {
    SetCurrentLanguage(
        groups->FindSubstitution(_availableLanguages, LanguageGroups::Convert(deviceInfo->Language())));
}

// Neither checks the table nor skips an unchanged language. The field is written first, so
// listeners read the new value.
void LanguageDetector::SetCurrentLanguage(Language language) {
    _currentLanguage = language;
    _signalBus->Fire(SignalLanguageChanged{});
}

void LanguageDetector::SetLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(_availableLanguages.size())) core::ThrowArgumentOutOfRangeException("index");
    SetCurrentLanguage(_availableLanguages[static_cast<size_t>(index)]);
}

// With no languages in the table there is nothing to move to.
void LanguageDetector::NextLanguage() {
    const int count = static_cast<int>(_availableLanguages.size());
    if (count == 0) return;
    // Wraps at the end: with 3 languages, position 2 gives 3 % 3 = 0. A current language outside
    // the table has position -1 and moves to the first.
    SetLanguage((Position() + 1) % count);
}

void LanguageDetector::PreviousLanguage() {
    const int count = static_cast<int>(_availableLanguages.size());
    if (count == 0) return;
    const int previous = Position() - 1;
    // From the first of 3 languages, previous is -1 and becomes 2, the last one.
    SetLanguage(previous < 0 ? previous + count : previous);
}

// With an empty table the language stays as it is and no signal fires.
void LanguageDetector::SetLanguage(Language language) {
    if (std::find(_availableLanguages.begin(), _availableLanguages.end(), language) != _availableLanguages.end()) {
        SetCurrentLanguage(language);
    } else if (!_availableLanguages.empty()) {
        SetCurrentLanguage(_availableLanguages.back());
    }
}

int LanguageDetector::Position() const {
    const auto found = std::find(_availableLanguages.begin(), _availableLanguages.end(), _currentLanguage);
    return found == _availableLanguages.end() ? -1 : static_cast<int>(found - _availableLanguages.begin());
}

}  // namespace tindrel
