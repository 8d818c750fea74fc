#pragma once

#include <string_view>

namespace tindrel::engine {

// The device's language as the operating system reports it.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

std::string_view ToString(SystemLanguage language);

// Reads a POSIX locale name ("ru_RU.UTF-8", "zh_TW", "pt-BR", "sr@latin").
// Chinese without a region or script is the generic Chinese value; mainland
// and Singapore regions or the Hans script are Simplified, other regions and
// the Hant script Traditional. "C", "POSIX", empty and unknown names: Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace tindrel::engine
