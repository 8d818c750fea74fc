#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Fields.h"
#include "ui/framework/services/Language.h"

namespace tindrel {

// One translation of a row; the text may hold numbered placeholders ("{0}").
struct LocalizationValue {
    tindrel::Language Language = Language::English;
    std::string Text;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Language", &LocalizationValue::Language),
                            json::Field("Text", &LocalizationValue::Text));
    }
};

// One row: the full dotted key (Ui.CardInfo.MaxLevel) and its translations,
// at most one per language.
struct LocalizationKey {
    std::string Name;
    std::vector<LocalizationValue> Values;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Name", &LocalizationKey::Name),
                            json::Field("Values", &LocalizationKey::Values));
    }
};

// The localization table. Languages is the order of the available languages;
// row names are unique.
struct LocalizationData {
    static constexpr std::string_view TableName = "localization_config";
    static std::shared_ptr<LocalizationData> ReadJson(std::string_view text);

    std::vector<tindrel::Language> Languages;
    std::vector<LocalizationKey> Keys;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Languages", &LocalizationData::Languages),
                            json::Field("Keys", &LocalizationData::Keys));
    }
};

}  // namespace tindrel
