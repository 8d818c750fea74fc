#pragma once

#include <string>
#include <string_view>

namespace tindrel {

// A look-up that found no row. The message begins with the table's class name in
// brackets; callers treat it as a content or programming error and do not catch it.
[[noreturn]] void ThrowContentMiss(std::string message);

// A look-up on a table that must hold at least one row but holds none.
[[noreturn]] void ThrowEmptyTable(std::string_view tableName);

// A look-up whose miss has no message of its own (a plain first-match search).
[[noreturn]] void ThrowNoMatch();

// Rows are scanned from the first and the first match wins; nothing else
// (no later duplicate, no best match) is ever returned.
template <class Rows, class Predicate>
auto FindFirst(Rows& rows, Predicate predicate) -> decltype(&*rows.begin()) {
    for (auto& row : rows) {
        if (predicate(row)) return &row;
    }
    return nullptr;
}

}  // namespace tindrel
