#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tindrel::StringUtils {

// A dynamic text's values as a view writes them into its text field: "#"
// followed by the values joined with "|"; the localization injector turns it
// into the localized sentence.
std::string ToLocalizationPattern(const std::vector<std::string>& values);
bool IsLocalizationPattern(std::string_view text);
// The values of a pattern; empty parts are dropped.
std::vector<std::string> ValuesFromLocalizationPattern(std::string_view pattern);

}  // namespace tindrel::StringUtils
