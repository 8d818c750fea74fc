/*
 * Finds table rows by name and returns their text in the current language. The constructor builds
 * an index from name to row positions, and the look-ups share it through Row. The language is
 * asked for at each look-up, so a language change needs no rebuild. The index holds positions, not
 * copies, so the table's key list must keep its order and size while this object lives.
 */
#include "ui/framework/services/LocalizationProvider.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Throw.h"

namespace tindrel {

LocalizationProvider::LocalizationProvider(std::shared_ptr<LocalizationData> data,
                                           std::shared_ptr<ILocalizationLanguage> language)
    : _data(std::move(data)), _language(std::move(language)) {
    // Keeps every position of a repeated name, so that Row can detect it: a name at rows 0 and 3
    // is stored as {0, 3}. Building the index does not fail on duplicates; looking up that name
    // does.
    for (size_t i = 0; i < _data->Keys.size(); ++i) _rows[_data->Keys[i].Name].push_back(i);
}

std::string LocalizationProvider::Find(std::string_view domainKey) {
    const LocalizationKey* row = Row(domainKey);
    if (row == nullptr) {
        LogMissing(domainKey);
        // With a full key a miss is an error for the caller, unlike the two-part form below, which
        // falls back to the key.
        core::ThrowKeyNotFoundException("[Localization] Can't get translate \"" + std::string(domainKey) + "\"");
    }
    return TextOf(*row);
}

std::string LocalizationProvider::Find(std::string_view domain, std::string_view key) {
    // "Ui" and "Ok" are looked up as "Ui.Ok", and that joined key is also what the caller gets
    // when no row exists.
    std::string domainKey = std::string(domain) + "." + std::string(key);
    const LocalizationKey* row = Row(domainKey);
    if (row == nullptr) {
        LogMissing(domainKey);
        return domainKey;
    }
    return TextOf(*row);
}

bool LocalizationProvider::TryFind(std::string_view domainKey, std::string& value) {
    const LocalizationKey* row = Row(domainKey);
    // The output is overwritten on a miss too, so a caller that needs its old value must keep a
    // copy. True means the row exists; its text may still be empty.
    value = row != nullptr ? TextOf(*row) : std::string();
    return row != nullptr;
}

const LocalizationKey* LocalizationProvider::Row(std::string_view domainKey) const {
    const auto found = _rows.find(std::string(domainKey));
    if (found == _rows.end()) return nullptr;
    if (found->second.size() > 1) {
        core::ThrowInvalidOperationException("[Localization] Key with name \"" + std::string(domainKey) +
                                             "\" is not unique");
    }
    return &_data->Keys[found->second.front()];
}

std::string LocalizationProvider::TextOf(const LocalizationKey& row) const {
    const Language current = _language->CurrentLanguage();
    for (const LocalizationValue& value : row.Values) {
        if (value.Language == current) return value.Text;
    }
    return {};
}

void LocalizationProvider::LogMissing(std::string_view domainKey) {
    core::Log::Error("Localization", "Can't get translate \"" + std::string(domainKey) + "\"");
}

}  // namespace tindrel
