#include "webapi/transport/ReplyText.h"

#include <optional>

#include "platform/core/Log.h"

namespace tindrel {

namespace {


// How a text carries JSON: as it is, as JSON inside a JSON string (\"Token\"),
// or percent-encoded as in a request address (%22Token%22).
enum class Carrier { Plain, Escaped, Percent };

struct Unit {
    char Char;
    std::size_t Next;
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The code of `count` hex digits at `at`, or -1.
long HexAt(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return -1;
    long value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        int digit = HexValue(text[at + i]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

// A JSON escape's character; outside ASCII only its being no quote or backslash matters.
char EscapedChar(char letter) {
    switch (letter) {
        case 'n': return '\n';
        case 't': return '\t';
        case 'r': return '\r';
        case 'b': return '\b';
        case 'f': return '\f';
        default: return letter;
    }
}

// One character of the carried text at `at`; none at the end of the text, or
// (inside a JSON string) at a plain quote, which ends the carrying string.
std::optional<Unit> ReadUnit(std::string_view text, std::size_t at, Carrier carrier) {
    if (at >= text.size()) return std::nullopt;
    char c = text[at];
    if (carrier == Carrier::Escaped) {
        if (c == '"') return std::nullopt;
        if (c != '\\' || at + 1 >= text.size()) return Unit{c, at + 1};
        if (text[at + 1] == 'u') {
            long code = HexAt(text, at + 2, 4);
            if (code >= 0) return Unit{code < 0x80 ? static_cast<char>(code) : '?', at + 6};
        }
        return Unit{EscapedChar(text[at + 1]), at + 2};
    }
    if (carrier == Carrier::Percent) {
        if (c == '+') return Unit{' ', at + 1};
        if (c == '%') {
            long code = HexAt(text, at + 1, 2);
            if (code >= 0) return Unit{static_cast<char>(code), at + 3};
        }
    }
    return Unit{c, at + 1};
}

struct CarriedString {
    std::string Text;         // decoded, escapes resolved
    std::size_t ClosingAt;    // where the closing quote starts; the text's end when there is none
    std::size_t After;        // just past the closing quote
    bool Closed;
};

// Reads the rest of a JSON string whose opening quote ends just before `at`.
CarriedString ReadString(std::string_view text, std::size_t at, Carrier carrier) {
    CarriedString result{{}, text.size(), text.size(), false};
    while (auto unit = ReadUnit(text, at, carrier)) {
        if (unit->Char == '"') {
            result.ClosingAt = at;
            result.After = unit->Next;
            result.Closed = true;
            return result;
        }
        at = unit->Next;
        if (unit->Char != '\\') {
            result.Text.push_back(unit->Char);
            continue;
        }
        auto escape = ReadUnit(text, at, carrier);
        if (!escape) break;
        at = escape->Next;
        if (escape->Char != 'u') {
            result.Text.push_back(EscapedChar(escape->Char));
            continue;
        }
        std::string digits;
        for (int i = 0; i < 4; ++i) {
            auto digit = ReadUnit(text, at, carrier);
            if (!digit) break;
            digits.push_back(digit->Char);
            at = digit->Next;
        }
        long code = HexAt(digits, 0, 4);
        result.Text.push_back(code >= 0 && code < 0x80 ? static_cast<char>(code) : '?');
    }
    // Unclosed: everything up to the end belongs to the string.
    result.ClosingAt = result.After = text.size();
    return result;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The next carried character that is not a blank, if any.
std::optional<Unit> NextSignificant(std::string_view text, std::size_t at, Carrier carrier) {
    auto unit = ReadUnit(text, at, carrier);
    while (unit && IsBlank(unit->Char)) unit = ReadUnit(text, unit->Next, carrier);
    return unit;
}

// Where the value of a secret member starts and its string, when a quoted
// secret member name opens at `at`.
std::optional<std::pair<std::size_t, CarriedString>> SecretValueAt(std::string_view text, std::size_t at,
                                                                   Carrier carrier) {
    auto open = ReadUnit(text, at, carrier);
    if (!open || open->Char != '"') return std::nullopt;
    CarriedString name = ReadString(text, open->Next, carrier);
    if (!name.Closed || !IsSecretMemberName(name.Text)) return std::nullopt;
    auto colon = NextSignificant(text, name.After, carrier);
    if (!colon || colon->Char != ':') return std::nullopt;
    auto quote = NextSignificant(text, colon->Next, carrier);
    if (!quote || quote->Char != '"') return std::nullopt;
    return std::pair{quote->Next, ReadString(text, quote->Next, carrier)};
}

// Masks the string value of every secret member; works on text that is not
// JSON as well, since unreadable replies are the ones that get logged.
std::string MaskSecretMembers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::optional<std::pair<std::size_t, CarriedString>> value;
        if (text[i] == '"') {
            value = SecretValueAt(text, i, Carrier::Plain);
        } else if (text[i] == '\\') {
            value = SecretValueAt(text, i, Carrier::Escaped);
        } else if (text[i] == '%') {
            value = SecretValueAt(text, i, Carrier::Percent);
        }
        if (!value) {
            out.push_back(text[i++]);
            continue;
        }
        const auto& [start, string] = *value;
        out.append(text.substr(i, start - i));
        out.append(SecretMaskText);
        out.append(text.substr(string.ClosingAt, string.After - string.ClosingAt));
        i = string.After;
    }
    return out;
}

std::string MaskLogText(std::string_view text, const SecretMask& secrets) {
    return secrets.Apply(MaskSecretMembers(text));
}

}  // namespace

std::string MaskReplyText(std::string_view text, std::size_t limit, const SecretMask& secrets) {
    // Masked before it is cut, so that no piece of a secret survives at the cut.
    std::string masked = MaskLogText(text, secrets);
    if (masked.size() > limit) {
        masked.resize(limit);
        masked.append("...");
    }
    return masked;
}

void LogUnreadableReply(std::string_view body, std::string_view problem, const SecretMask& secrets) {
    core::Log::Warning("UserAuthorization", "Response text: " + MaskReplyText(body, 256, secrets));
    core::Log::Warning("UserAuthorization", "Request error: " + MaskLogText(problem, secrets));
}

}  // namespace tindrel
