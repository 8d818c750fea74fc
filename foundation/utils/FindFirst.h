#pragma once

namespace tindrel {

// Rows are scanned from the first and the first match wins; nothing else
// (no later duplicate, no best match) is ever returned. Null when none matches.
template <class Rows, class Predicate>
auto FindFirst(Rows& rows, Predicate predicate) -> decltype(&*rows.begin()) {
    for (auto& row : rows) {
        if (predicate(row)) return &row;
    }
    return nullptr;
}

}  // namespace tindrel
