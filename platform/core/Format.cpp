#include "platform/core/Format.h"

#include <exception>

#include "platform/core/Log.h"

namespace tindrel::core {

namespace {

constexpr std::string_view Tag = "Format";

void Report(std::string_view problem, size_t position, std::string_view format) {
    std::string message(problem);
    message += " at ";
    message += std::to_string(position);
    message += " in \"";
    message += format;
    message += '"';
    Log::Warning(Tag, message);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string Format(std::string_view format, const std::vector<FormatArg>& args, const Culture& culture) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
            } else {
                Report("Unmatched '}'", i, format);
                ++i;
            }
            continue;
        }
        if (c != '{') {
            // Copy the run of plain text up to the next brace in one go.
            size_t next = format.find_first_of("{}", i);
            if (next == std::string_view::npos) next = format.size();
            out.append(format.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }

        const size_t start = i;
        const size_t close = format.find('}', start + 1);
        if (close == std::string_view::npos) {
            Report("Unclosed placeholder", start, format);
            break;
        }
        std::string_view item = format.substr(start + 1, close - start - 1);
        i = close + 1;
        if (item.find('{') != std::string_view::npos) {
            Report("Bad placeholder", start, format);
            continue;
        }

        size_t digits = 0;
        while (digits < item.size() && IsDigit(item[digits])) ++digits;
        size_t after = digits;
        while (after < item.size() && item[after] == ' ') ++after;
        const bool hasSpec = after < item.size() && item[after] == ':';
        if (digits == 0 || digits > 9 || (after < item.size() && !hasSpec)) {
            Report("Bad placeholder", start, format);
            continue;
        }
        const size_t index = std::stoul(std::string(item.substr(0, digits)));
        if (index >= args.size()) {
            Report("Placeholder index " + std::to_string(index) + " beyond the " + std::to_string(args.size()) +
                       " arguments",
                   start, format);
            continue;
        }
        std::string_view spec = hasSpec ? item.substr(after + 1) : std::string_view{};
        try {
            out += args[index].ToString(spec, culture);
        } catch (const std::exception& error) {
            Report(std::string("Format \"") + std::string(spec) + "\" not applicable (" + error.what() + ")", start,
                   format);
        }
    }
    return out;
}

}  // namespace tindrel::core
