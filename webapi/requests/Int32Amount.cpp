#include "webapi/requests/Int32Amount.h"

#include <limits>
#include <string>

#include "platform/core/Exceptions.h"

namespace tindrel {

std::int32_t ToInt32Amount(std::int64_t amount, std::string_view paramName) {
    if (amount < std::numeric_limits<std::int32_t>::min() || amount > std::numeric_limits<std::int32_t>::max()) {
        throw core::ArgumentOutOfRangeException(
            std::string(paramName), "The amount " + std::to_string(amount) + " does not fit the request's 32-bit field.");
    }
    return static_cast<std::int32_t>(amount);
}

}  // namespace tindrel
