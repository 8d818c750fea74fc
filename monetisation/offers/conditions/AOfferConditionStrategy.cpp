#include "monetisation/offers/conditions/AOfferConditionStrategy.h"

#include <charconv>

#include "platform/core/Exceptions.h"

namespace tindrel {

int64_t AOfferConditionStrategy::ParseValue(const std::string& value) {
    const char* first = value.data();
    const char* last = value.data() + value.size();
    if (first != last && *first == '+') ++first;
    int64_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || first == last) {
        throw core::FormatException("The input string '" + value + "' was not in a correct format.");
    }
    return number;
}

}  // namespace tindrel
