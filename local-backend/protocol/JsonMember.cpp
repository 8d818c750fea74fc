/*
 * Finds one member's value in JSON text by walking the text itself, so the caller gets the exact
 * bytes that arrived and not a re-serialized copy. RawMember steps from key to value to comma, and
 * the skip helpers each take an offset and return the one just past what they skipped. Nothing is
 * validated beyond what the walk needs, so the text must have passed the JSON reader first.
 */
#include "local-backend/protocol/JsonMember.h"

#include <cstddef>
#include <exception>
#include <string>

#include "platform/json/JsonText.h"

namespace tindrel::localbackend {

namespace {

// Means the text ran out before the token was complete; callers must test for it before using an
// offset.
constexpr std::size_t End = std::string_view::npos;

std::size_t SkipSpace(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    return at;
}

// From an opening quote to just past its closing one.
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        // The character after a backslash is passed over, so an escaped quote doesn't end the
        // string: for "a\"b", six characters long, the quote at offset 3 is skipped and 6 is
        // returned.
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return End;
}

// From a value's first character to just past it; brackets are counted, not
// recursed into, so the nesting the reader allowed costs no stack.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    if (at >= text.size()) return End;
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' && text[at] != ' ' &&
               text[at] != '\t' && text[at] != '\n' && text[at] != '\r') {
            ++at;
        }
        return at;
    }
    std::size_t depth = 0;
    while (at < text.size()) {
        char c = text[at];
        // Strings are skipped whole, so brackets inside them don't change the depth.
        if (c == '"') {
            at = SkipString(text, at);
            if (at == End) return End;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            // For {"a":[1]} the depth runs 1, 2, 1, 0 and the result is 9, the text's length.
            if (--depth == 0) return at + 1;
        }
        ++at;
    }
    return End;
}

bool KeyIs(std::string_view quoted, std::string_view name) {
    std::string_view inner = quoted.substr(1, quoted.size() - 2);
    if (inner.find('\\') == std::string_view::npos) return inner == name;
    try {
        return json::Parse(quoted).get<std::string>() == name;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::optional<std::string_view> RawMember(std::string_view objectText, std::string_view name) {
    std::optional<std::string_view> found;
    std::size_t at = SkipSpace(objectText, 0);
    if (at >= objectText.size() || objectText[at] != '{') return std::nullopt;
    at = SkipSpace(objectText, at + 1);
    while (at < objectText.size() && objectText[at] == '"') {
        std::size_t keyEnd = SkipString(objectText, at);
        if (keyEnd == End) return std::nullopt;
        std::string_view key = objectText.substr(at, keyEnd - at);
        at = SkipSpace(objectText, keyEnd);
        if (at >= objectText.size() || objectText[at] != ':') return std::nullopt;
        at = SkipSpace(objectText, at + 1);
        std::size_t valueEnd = SkipValue(objectText, at);
        if (valueEnd == End) return std::nullopt;
        // The walk goes on after a match, so {"a":1,"a":2} gives 2. The result views `objectText`
        // and is valid only as long as its storage.
        if (KeyIs(key, name)) found = objectText.substr(at, valueEnd - at);
        at = SkipSpace(objectText, valueEnd);
        if (at < objectText.size() && objectText[at] == ',') at = SkipSpace(objectText, at + 1);
    }
    return found;
}

}  // namespace tindrel::localbackend
