#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <limits>

namespace tindrel {

// The whole number as a 64-bit integer, held at the nearest limit when it does not fit.
inline int64_t SaturatingInt64(const mpz_class& value) {
    if (!value.fits_slong_p()) {
        return value < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
    return static_cast<int64_t>(value.get_si());
}

}  // namespace tindrel
