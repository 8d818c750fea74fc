/*
 * Text helpers for joining and splitting paths, cutting decimals and stamping a line with a date
 * and time. Each returns a new string and leaves its input unchanged.
 */
#include "foundation/utils/StringExtensions.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Format.h"

namespace tindrel {

std::string StringExtensions::AddPath(std::string_view text, std::string_view path) {
    if (path.empty()) return std::string(text);
    // A path starting with a slash replaces the text: "a" and "/b" give "/b", while "a" and "b"
    // give "a/b".
    if (text.empty() || path.front() == '/') return std::string(path);
    std::string joined(text);
    if (joined.back() != '/') joined += '/';
    joined += path;
    return joined;
}

std::string StringExtensions::FileName(std::string_view text) {
    std::string_view last;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = text.size();
        // Empty segments are skipped, so a trailing separator does not blank the result: "a/b/"
        // gives "b". Text made only of separators gives an empty string.
        if (end > start) last = text.substr(start, end - start);
        start = end + 1;
    }
    return std::string(last);
}

std::string StringExtensions::TruncateNumber(std::string_view text) {
    const bool blank =
        std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
    const size_t dot = text.find('.');
    if (blank || dot == std::string_view::npos) return std::string(text);
    // Cuts at the first dot without rounding: "12.7" becomes "12", and ".5" becomes empty.
    return std::string(text.substr(0, dot));
}

std::string StringExtensions::AddDateTime(std::string_view text, const core::DateTime& localNow,
                                          const core::Culture& culture) {
    return core::Format("<{0} {1}> {2}",
                        {localNow.ToString(culture.ShortDatePattern, culture),
                         localNow.ToString(culture.LongTimePattern, culture), std::string(text)},
                        culture);
}

}  // namespace tindrel
