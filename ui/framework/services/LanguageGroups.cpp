/*
 * Turns the device's language into the game's own enum and finds the closest one that a table
 * offers. Convert does the first part; FindSubstitution does the second by following the groups
 * from a language to its substitute until one is available. English ends both paths: for a system
 * value without a case of its own, and for a search that finds nothing.
 */
#include "ui/framework/services/LanguageGroups.h"

#include <algorithm>

namespace tindrel {

namespace {

// Bounds the search, so groups that name each other as substitutes can't keep it running forever.
constexpr int MaxSubstitutionSteps = 10;

bool Contains(const std::vector<Language>& languages, Language language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

}  // namespace

// Each group lists the languages that share one substitute. Russian and German are in no list
// themselves, so the step after them is English.
LanguageGroups::LanguageGroups()
    : Groups{{{Language::Ukrainian, Language::Belarusian}, Language::Russian},
             {{Language::Danish, Language::Dutch}, Language::German}} {}

// The mapping goes by name, so the numbers of the two enums need not agree. A new language is
// reported as English until it gets a case here.
Language LanguageGroups::Convert(engine::SystemLanguage systemLanguage) {
    using S = engine::SystemLanguage;
    switch (systemLanguage) {
        case S::Arabic: return Language::Arabic;
        case S::Belarusian: return Language::Belarusian;
        case S::Bulgarian: return Language::Bulgarian;
        case S::Catalan: return Language::Catalan;
        case S::Czech: return Language::Czech;
        case S::Danish: return Language::Danish;
        case S::Dutch: return Language::Dutch;
        case S::English: return Language::English;
        case S::Estonian: return Language::Estonian;
        case S::Finnish: return Language::Finnish;
        case S::French: return Language::French;
        case S::German: return Language::German;
        case S::Greek: return Language::Greek;
        case S::Italian: return Language::Italian;
        case S::Japanese: return Language::Japanese;
        case S::Korean: return Language::Korean;
        case S::Latvian: return Language::Latvian;
        case S::Norwegian: return Language::Norwegian;
        case S::Polish: return Language::Polish;
        case S::Portuguese: return Language::Portuguese;
        case S::Russian: return Language::Russian;
        case S::SerboCroatian: return Language::SerboCroatian;
        case S::Slovak: return Language::Slovak;
        case S::Slovenian: return Language::Slovenian;
        case S::Spanish: return Language::Spanish;
        case S::Swedish: return Language::Swedish;
        case S::Thai: return Language::Thai;
        case S::Turkish: return Language::Turkish;
        case S::Ukrainian: return Language::Ukrainian;
        case S::Vietnamese: return Language::Vietnamese;
        case S::ChineseSimplified: return Language::ChineseSimplified;
        case S::ChineseTraditional: return Language::ChineseTraditional;
        default: return Language::English;  // Indonesian and the generic Chinese value too
    }
}

// The result may be missing from the available list: English comes back when nothing matches, even
// for an empty list.
Language LanguageGroups::FindSubstitution(const std::vector<Language>& available, Language desired) const {
    if (Contains(available, desired)) return desired;
    for (int step = 0; step < MaxSubstitutionSteps; ++step) {
        // The first group that lists the language wins, so the order of groups matters if a
        // language appears in two.
        const auto group = std::find_if(Groups.begin(), Groups.end(),
                                        [&](const LanguageGroup& g) { return Contains(g.Desire, desired); });
        // With German and English available, Dutch becomes German at the first step and is
        // returned. With only French available, Ukrainian becomes Russian, then English, and stays
        // English until the steps run out.
        desired = group != Groups.end() ? group->Substitution : Language::English;
        if (Contains(available, desired)) return desired;
    }
    return Language::English;
}

}  // namespace tindrel
