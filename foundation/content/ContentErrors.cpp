/*
 * Turns failed content look-ups into exceptions, with a different type for a missing row, an empty
 * table and a search without a match.
 */
#include "foundation/content/ContentErrors.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

void ThrowContentMiss(std::string message) { throw core::Exception(std::move(message)); }

void ThrowEmptyTable(std::string_view tableName) {
    throw core::InvalidOperationException("[" + std::string(tableName) + "] The table has no rows");
}

void ThrowNoMatch() { throw core::NoMatchingElementException(); }

}  // namespace tindrel
