#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/interfaces/ILocalizationProvider.h"
#include "platform/di/Inject.h"
#include "ui/framework/services/ILocalizationLanguage.h"
#include "ui/framework/services/LocalizationData.h"

namespace tindrel {

// Texts of the current language from the localization table. Keys are matched
// exactly (case-sensitive); a row without a text in the current language
// gives "" without a log.
class LocalizationProvider final : public ILocalizationProvider {
public:
    using Interfaces = di::Types<ILocalizationProvider>;
    using Deps = di::Inject<LocalizationData, ILocalizationLanguage>;

    LocalizationProvider(std::shared_ptr<LocalizationData> data, std::shared_ptr<ILocalizationLanguage> language);

    std::string Find(std::string_view domainKey) override;
    std::string Find(std::string_view domain, std::string_view key) override;
    bool TryFind(std::string_view domainKey, std::string& value) override;

private:
    // The row of that name; null when there is none. Two rows of one name
    // break the table's invariant and fail.
    const LocalizationKey* Row(std::string_view domainKey) const;
    std::string TextOf(const LocalizationKey& row) const;
    static void LogMissing(std::string_view domainKey);

    std::shared_ptr<LocalizationData> _data;
    std::shared_ptr<ILocalizationLanguage> _language;
    std::unordered_map<std::string, std::vector<size_t>> _rows;
};

}  // namespace tindrel
