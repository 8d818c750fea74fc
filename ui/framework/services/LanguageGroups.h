#pragma once

#include <utility>
#include <vector>

#include "platform/engine/SystemLanguage.h"
#include "ui/framework/services/Language.h"

namespace tindrel {

// Languages that stand in for each other: a desired language a table lacks is
// replaced, one step at a time, by its group's substitution.
struct LanguageGroup {
    std::vector<Language> Desire;
    Language Substitution = Language::English;
};

class LanguageGroups {
public:
    // Ukrainian and Belarusian read Russian; Danish and Dutch read German.
    LanguageGroups();
    explicit LanguageGroups(std::vector<LanguageGroup> groups) : Groups(std::move(groups)) {}

    // The table language for a device language; those without one read English.
    static Language Convert(engine::SystemLanguage systemLanguage);

    // The desired language when available, else its substitutions in turn (at
    // most ten steps), else English.
    Language FindSubstitution(const std::vector<Language>& available, Language desired) const;

    std::vector<LanguageGroup> Groups;
};

}  // namespace tindrel
