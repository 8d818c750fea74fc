/*
 * Turns one typed argument into text. An owning FormatArg is first read through a borrowing
 * FormatArgView, whose AppendTo picks the routine for the stored kind, so both forms are written
 * by the same rules.
 */
#include "platform/core/FormatArg.h"

#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"

namespace tindrel::core {

FormatArg FormatArg::Integer(std::string decimalDigits) {
    // The private constructor below does not check its text, so this is the gate for DecimalDigits
    // values.
    if (!IsDecimalDigits(decimalDigits))
        throw ArgumentException("Not a decimal integer text: \"" + decimalDigits + "\"", "decimalDigits");
    // The tag selects the DecimalDigits kind; the plain string constructor would make this a Text,
    // which ignores numeric formats.
    return FormatArg(DigitsTag{}, std::move(decimalDigits));
}

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    std::string out;
    FormatArgView(*this).AppendTo(out, format, culture);
    return out;
}

// Text and DecimalDigits share the variant's string, so the kind decides, not the variant's index.
// A kind that disagreed with the held type would make std::get throw.
FormatArgView::FormatArgView(const FormatArg& arg) : _kind(Kind::Text) {
    switch (arg._kind) {
        case FormatArg::Kind::Int64:
            _kind = Kind::Int64;
            _int = std::get<int64_t>(arg._value);
            break;
        case FormatArg::Kind::UInt64:
            _kind = Kind::UInt64;
            _uint = std::get<uint64_t>(arg._value);
            break;
        case FormatArg::Kind::Float:
            _kind = Kind::Float;
            _float = std::get<float>(arg._value);
            break;
        case FormatArg::Kind::Double:
            _kind = Kind::Double;
            _double = std::get<double>(arg._value);
            break;
        case FormatArg::Kind::Bool:
            _kind = Kind::Bool;
            _bool = std::get<bool>(arg._value);
            break;
        case FormatArg::Kind::Text:
            _text = std::get<std::string>(arg._value);
            break;
        case FormatArg::Kind::DecimalDigits:
            _kind = Kind::DecimalDigits;
            _text = std::get<std::string>(arg._value);
            break;
    }
}

void FormatArgView::AppendTo(std::string& out, std::string_view format, const Culture& culture) const {
    switch (_kind) {
        case Kind::Int64: AppendInt64(out, _int, format, culture); return;
        case Kind::UInt64: AppendUInt64(out, _uint, format, culture); return;
        case Kind::Float: AppendFloat(out, _float, format, culture); return;
        case Kind::Double: AppendDouble(out, _double, format, culture); return;
        // The format is not looked at here: true with "N0" still gives "True".
        case Kind::Bool: out += _bool ? "True" : "False"; return;
        case Kind::Char: out += _char; return;
        case Kind::Text: out += _text; return;
        case Kind::DecimalDigits: AppendDecimalDigits(out, _text, format, culture); return;
    }
}

}  // namespace tindrel::core
