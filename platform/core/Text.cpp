/*
 * Walks UTF-8 text one code point at a time to measure it, change its case or trim it. The loops
 * share DecodeAt, which reports a length of at least 1, so they keep advancing, and which turns a
 * bad byte into a one-byte Invalid step. Case mapping decodes, looks the code point up in the
 * range tables and encodes the result into a new string. Trimming copies nothing: it returns views
 * into the caller's text.
 */
#include "platform/core/Text.h"

namespace tindrel::core {

namespace {

// Lies above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t Invalid = 0xFFFFFFFF;

struct Decoded {
    char32_t CodePoint;  // Invalid for a byte that starts no valid sequence
    size_t Length;
};

// pos must be below text.size(). The bytes E2 82 AC give code point 0x20AC with length 3.
Decoded DecodeAt(std::string_view text, size_t pos) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the range
    // tests would fail.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t cp = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 could start only overlong forms of ASCII, so the range begins at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, least = 0x10000;
    } else {
        return {Invalid, 1};
    }
    // For a sequence cut off by the end of the text, one byte is consumed; the bytes after it are
    // judged on their own.
    if (pos + length > text.size()) return {Invalid, 1};
    for (size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) return {Invalid, 1};
        cp = (cp << 6) | (next & 0x3F);
    }
    // Rejects overlong forms, surrogates and values past the Unicode range. E0 80 80 decodes to 0,
    // below the least value 0x800 for three bytes.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {Invalid, 1};
    return {cp, length};
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Capital letters First..Last whose small letter is Delta code points above.
struct OffsetRange {
    char32_t First, Last, Delta;
};
// The gaps matter: 0xD7 is the multiplication sign, and 0x3A2 would pair with the final sigma at
// 0x3C2.
constexpr OffsetRange OffsetRanges[] = {
    {0x41, 0x5A, 32},     {0xC0, 0xD6, 32},   {0xD8, 0xDE, 32},   {0x391, 0x3A1, 32}, {0x3A3, 0x3AB, 32},
    {0x386, 0x386, 38},   {0x388, 0x38A, 37}, {0x38C, 0x38C, 64}, {0x38E, 0x38F, 63}, {0x400, 0x40F, 80},
    {0x410, 0x42F, 32},   {0xFF21, 0xFF3A, 32},
};

// Blocks where capital and small letters alternate; the capital has parity UpperParity.
struct AlternatingRange {
    char32_t First, Last, UpperParity;
};
// Each range starts on a capital and ends on a small letter, so the step of one stays inside it.
constexpr AlternatingRange AlternatingRanges[] = {
    {0x100, 0x12F, 0},   {0x132, 0x137, 0},   {0x139, 0x148, 1},   {0x14A, 0x177, 0}, {0x179, 0x17E, 1},
    {0x1A0, 0x1A5, 0},   {0x1CD, 0x1DC, 1},   {0x1DE, 0x1EF, 0},   {0x1F8, 0x21F, 0}, {0x222, 0x233, 0},
    {0x460, 0x481, 0},   {0x48A, 0x4BF, 0},   {0x4C1, 0x4CE, 1},   {0x4D0, 0x52F, 0}, {0x1E00, 0x1E95, 0},
    {0x1EA0, 0x1EFF, 0},
};

struct Pair {
    char32_t Upper, Lower;
};
constexpr Pair SinglePairs[] = {{0x178, 0xFF}, {0x1AF, 0x1B0}, {0x4C0, 0x4CF}};

// Small 0x13A falls in 0x139..0x148 with capital parity 1; its own parity is 0, so it becomes
// 0x139.
char32_t ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    for (const auto& r : OffsetRanges)
        if (c >= r.First + r.Delta && c <= r.Last + r.Delta) return c - r.Delta;
    for (const auto& r : AlternatingRanges)
        if (c >= r.First && c <= r.Last && (c & 1) != r.UpperParity) return c - 1;
    for (const auto& p : SinglePairs)
        if (c == p.Lower) return p.Upper;
    // ToLower turns 0x3A3 into 0x3C3, so a final sigma does not survive a round trip.
    if (c == 0x3C2) return 0x3A3;  // final sigma
    return c;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    for (const auto& r : OffsetRanges)
        if (c >= r.First && c <= r.Last) return c + r.Delta;
    for (const auto& r : AlternatingRanges)
        if (c >= r.First && c <= r.Last && (c & 1) == r.UpperParity) return c + 1;
    for (const auto& p : SinglePairs)
        if (c == p.Upper) return p.Lower;
    return c;
}

template <typename Map>
std::string MapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        // The raw byte is copied because Encode would write Invalid as four unrelated bytes.
        if (d.CodePoint == Invalid)
            out += text[pos];
        else
            Encode(map(d.CodePoint), out);
        pos += d.Length;
    }
    return out;
}

}  // namespace

size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        // Invalid is itself above 0x10000, so without the first test a bad byte would count 2.
        units += (d.CodePoint != Invalid && d.CodePoint >= 0x10000) ? 2 : 1;
        pos += d.Length;
    }
    return units;
}

std::string ToUpperInvariant(std::string_view text) { return MapCase(text, ToUpper); }
std::string ToLowerInvariant(std::string_view text) { return MapCase(text, ToLower); }

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// An invalid byte stops the trim; text that is all white space gives an empty view.
std::string_view TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        const Decoded d = DecodeAt(text, pos);
        if (d.CodePoint == Invalid || !IsWhiteSpace(d.CodePoint)) break;
        pos += d.Length;
    }
    return text.substr(pos);
}

// Decodes forward over the whole text, since DecodeAt needs the lead byte. For "a b  " end becomes
// 1, then 3, and the trailing spaces leave it there.
std::string_view TrimEnd(std::string_view text) {
    size_t end = 0;  // just past the last character that is not white space
    for (size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        pos += d.Length;
        if (d.CodePoint == Invalid || !IsWhiteSpace(d.CodePoint)) end = pos;
    }
    return text.substr(0, end);
}

// The result points into the caller's buffer, which must outlive it.
std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

}  // namespace tindrel::core
