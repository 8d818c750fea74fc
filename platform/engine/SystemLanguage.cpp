/*
 * Turns a locale name into a language value, and a language value into its English name. A locale
 * is cut after its leading letters, and that code is lowercased and looked up in a fixed table.
 * Chinese takes a separate path, because the text after the code decides between its three values.
 * Nothing here keeps mutable state or reports an error: unrecognised input comes back as Unknown.
 */
#include "platform/engine/SystemLanguage.h"

#include <array>
#include <string>
#include <utility>

namespace tindrel::engine {

namespace {

// Changes ASCII letters only, whatever the C locale is, so a Turkish setting cannot alter how "I"
// is lowered. Other bytes pass through untouched.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

// One table row. Several codes may share a language, as "no", "nb" and "nn" do, so the table
// cannot be reversed to get one code per language.
struct Code {
    std::string_view Iso;
    SystemLanguage Language;
};

// ISO 639 codes; the old codes "iw", "in" and "ji" are still sent by some systems.
constexpr std::array<Code, 46> Codes{{
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// Script is tested before region because it is the stronger hint: "_Hans_HK" gives Simplified
// although "hk" alone would give Traditional.
SystemLanguage Chinese(std::string_view rest) {
    // rest is what follows "zh": region and/or script, in any of the usual spellings.
    const std::string lowered = Lower(rest);
    // Searched for anywhere in the text, so "-Hant-TW" and "_TW@hant" both match.
    if (lowered.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
    if (lowered.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
    for (std::string_view region : {"cn", "sg"}) {
        // Skips the separator and compares the next two characters: "_CN.UTF-8" is lowered to
        // "_cn.utf-8" and yields "cn". The size test comes first because substr throws when its
        // start lies past the end, as it would for a bare "zh".
        if (lowered.size() >= 3 && lowered.substr(1, 2) == region) return SystemLanguage::ChineseSimplified;
    }
    for (std::string_view region : {"tw", "hk", "mo"}) {
        if (lowered.size() >= 3 && lowered.substr(1, 2) == region) return SystemLanguage::ChineseTraditional;
    }
    // Reached by "zh" alone and by "zh.UTF-8", where the two characters compared are "ut".
    return SystemLanguage::Chinese;
}

}  // namespace

// The views refer to string literals, so they stay valid for the whole run.
std::string_view ToString(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Afrikaans: return "Afrikaans";
        case SystemLanguage::Arabic: return "Arabic";
        case SystemLanguage::Basque: return "Basque";
        case SystemLanguage::Belarusian: return "Belarusian";
        case SystemLanguage::Bulgarian: return "Bulgarian";
        case SystemLanguage::Catalan: return "Catalan";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::Czech: return "Czech";
        case SystemLanguage::Danish: return "Danish";
        case SystemLanguage::Dutch: return "Dutch";
        case SystemLanguage::English: return "English";
        case SystemLanguage::Estonian: return "Estonian";
        case SystemLanguage::Faroese: return "Faroese";
        case SystemLanguage::Finnish: return "Finnish";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Greek: return "Greek";
        case SystemLanguage::Hebrew: return "Hebrew";
        case SystemLanguage::Hungarian: return "Hungarian";
        case SystemLanguage::Icelandic: return "Icelandic";
        case SystemLanguage::Indonesian: return "Indonesian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Latvian: return "Latvian";
        case SystemLanguage::Lithuanian: return "Lithuanian";
        case SystemLanguage::Norwegian: return "Norwegian";
        case SystemLanguage::Polish: return "Polish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Romanian: return "Romanian";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::SerboCroatian: return "SerboCroatian";
        case SystemLanguage::Slovak: return "Slovak";
        case SystemLanguage::Slovenian: return "Slovenian";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Swedish: return "Swedish";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Turkish: return "Turkish";
        case SystemLanguage::Ukrainian: return "Ukrainian";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Unknown: return "Unknown";
    }
    // Reached only by a value cast from a number that matches no enumerator. With no default case
    // above, compilers can warn when a new enumerator lacks its name.
    return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // The language code is the leading run of letters: "pt" of "pt_BR.UTF-8@euro".
    size_t end = 0;
    // Stops at the first character that is not an ASCII letter, whichever separator is used, or at
    // the end of the text.
    while (end < locale.size() && ((locale[end] >= 'a' && locale[end] <= 'z') || (locale[end] >= 'A' && locale[end] <= 'Z'))) {
        ++end;
    }
    const std::string code = Lower(locale.substr(0, end));
    // Handled before the table, which has no "zh" row. The rest is passed with its separator still
    // in front, as Chinese expects.
    if (code == "zh") return Chinese(locale.substr(end));
    for (const auto& entry : Codes) {
        // The whole code must match, not a prefix: "fil_PH" gives "fil", which is not taken for
        // "fi".
        if (entry.Iso == code) return entry.Language;
    }
    // An empty locale, or one starting with a non-letter, gives an empty code and ends here, as do
    // "C" and "POSIX".
    return SystemLanguage::Unknown;
}

}  // namespace tindrel::engine
