#pragma once

#include <ostream>

#include "foundation/numbers/BigDecimal.h"

namespace tindrel {

// Failure messages show mantissa and count, the two things these tests check.
inline void PrintTo(const BigDecimal& value, std::ostream* os) {
    *os << value.Mantissa().get_str() << " (count " << value.DecimalCount() << ")";
}

}  // namespace tindrel
