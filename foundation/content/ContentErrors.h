#pragma once

#include <string>
#include <string_view>

#include "foundation/utils/FindFirst.h"

namespace tindrel {

// A look-up that found no row. The message begins with the table's class name in
// brackets; callers treat it as a content or programming error and do not catch it.
[[noreturn]] void ThrowContentMiss(std::string message);

// A look-up on a table that must hold at least one row but holds none.
[[noreturn]] void ThrowEmptyTable(std::string_view tableName);

// A look-up whose miss has no message of its own (a plain first-match search).
[[noreturn]] void ThrowNoMatch();

}  // namespace tindrel
