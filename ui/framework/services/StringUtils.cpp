/*
 * Packs values into one text and unpacks them again, so that a view can pass several values
 * through a single text field. Nothing is escaped, so a value must not contain "|".
 */
#include "ui/framework/services/StringUtils.h"

namespace tindrel::StringUtils {

std::string ToLocalizationPattern(const std::vector<std::string>& values) {
    std::string pattern = "#";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) pattern += '|';
        pattern += values[i];
    }
    return pattern;
}

bool IsLocalizationPattern(std::string_view text) { return !text.empty() && text.front() == '#'; }

std::vector<std::string> ValuesFromLocalizationPattern(std::string_view pattern) {
    std::vector<std::string> values;
    if (pattern.empty()) return values;
    // Drops the first character without looking at it; callers check IsLocalizationPattern first.
    std::string_view rest = pattern.substr(1);
    while (true) {
        const size_t bar = rest.find('|');
        const std::string_view part = rest.substr(0, bar);
        // Dropping an empty part moves later values forward: "#5||7" yields 5 and 7, so 7 fills
        // "{1}".
        if (!part.empty()) values.emplace_back(part);
        if (bar == std::string_view::npos) break;
        rest = rest.substr(bar + 1);
    }
    return values;
}

}  // namespace tindrel::StringUtils
