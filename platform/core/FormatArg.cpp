#include "platform/core/FormatArg.h"

#include "platform/core/Exceptions.h"
#include "platform/core/NumberFormat.h"

namespace tindrel::core {

FormatArg FormatArg::Integer(std::string decimalDigits) {
    if (!IsDecimalDigits(decimalDigits))
        throw ArgumentException("Not a decimal integer text: \"" + decimalDigits + "\"", "decimalDigits");
    return FormatArg(DigitsTag{}, std::move(decimalDigits));
}

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    switch (_kind) {
        case Kind::Int64: return FormatInt64(std::get<int64_t>(_value), format, culture);
        case Kind::UInt64: return FormatUInt64(std::get<uint64_t>(_value), format, culture);
        case Kind::Float: return FormatFloat(std::get<float>(_value), format, culture);
        case Kind::Double: return FormatDouble(std::get<double>(_value), format, culture);
        case Kind::Bool: return std::get<bool>(_value) ? "True" : "False";
        case Kind::Text: return std::get<std::string>(_value);
        case Kind::DecimalDigits: return FormatDecimalDigits(std::get<std::string>(_value), format, culture);
    }
    return {};
}

}  // namespace tindrel::core
