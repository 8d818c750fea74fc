/*
 * Writes event parameters as one line of text for both parameter kinds. Join walks either
 * container, and overload resolution picks the Describe that fits its value type.
 */
#include "monetisation/analytics/AnalyticsSdkText.h"

#include <cstdint>
#include <sstream>

namespace tindrel {

namespace {

// A stream drops trailing zeros and keeps six significant digits by default: 3.5 gives "3.5", and
// 1234567 gives "1.23457e+06".
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// The case numbers follow the order of the types in AnalyticsSdkValue; change both together, or
// std::get throws.
std::string Describe(const AnalyticsSdkValue& value) {
    switch (value.index()) {
        case 0: return std::to_string(std::get<int32_t>(value)) + "i";
        case 1: return std::to_string(std::get<int64_t>(value)) + "L";
        case 2: return Number(std::get<double>(value)) + "d";
        default: return "\"" + std::get<std::string>(value) + "\"";
    }
}

// any_cast matches the exact type only, so a bool or a string literal gives "?".
std::string Describe(const std::any& value) {
    if (const auto* v = std::any_cast<int32_t>(&value)) return std::to_string(*v) + "i";
    if (const auto* v = std::any_cast<int64_t>(&value)) return std::to_string(*v) + "L";
    if (const auto* v = std::any_cast<float>(&value)) return Number(*v) + "f";
    if (const auto* v = std::any_cast<double>(&value)) return Number(*v) + "d";
    if (const auto* v = std::any_cast<std::string>(&value)) return "\"" + *v + "\"";
    return "?";
}

// Each entry starts with a space, so a=3 and b=4 give " a=3i b=4i", and no parameters give an
// empty string.
template <class Parameters>
std::string Join(const Parameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) text += " " + name + "=" + Describe(value);
    return text;
}

}  // namespace

std::string DescribeParameters(const AnalyticsSdkParameters& parameters) { return Join(parameters); }
std::string DescribeParameters(const AnalyticsParameters& parameters) { return Join(parameters); }

}  // namespace tindrel
