/*
 * Expands the code list from the header into the constants' definitions and a sorted table that
 * Name() searches. The table is checked while compiling, so a misplaced or repeated entry stops
 * the build.
 */
#include "webapi/ValtorApiErrorCode.h"

#include <algorithm>
#include <iterator>

namespace tindrel {

namespace {

struct NamedCode {
    std::int32_t Code;
    std::string_view Name;
};

#define TINDREL_VALTOR_API_ERROR_CODE_ROW(Name, Number) {Number, #Name},
constexpr NamedCode Codes[] = {TINDREL_VALTOR_API_ERROR_CODES(TINDREL_VALTOR_API_ERROR_CODE_ROW)};
#undef TINDREL_VALTOR_API_ERROR_CODE_ROW

// Compares neighbours for order but every pair for names, as equal names need not stand side by
// side.
consteval bool AscendingWithDistinctNames() {
    for (std::size_t i = 0; i < std::size(Codes); ++i) {
        if (i > 0 && Codes[i - 1].Code >= Codes[i].Code) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (Codes[j].Name == Codes[i].Name) return false;
        }
    }
    return true;
}
// Ascending also keeps the codes distinct, and lets Name() search by halves.
static_assert(AscendingWithDistinctNames());

}  // namespace

using Code = ValtorApiErrorCode;

// Constant-initialized, so they hold their values before any start-up code runs.
#define TINDREL_VALTOR_API_ERROR_CODE_DEFINITION(Name, Number) constinit const Code Code::Name{Number};
TINDREL_VALTOR_API_ERROR_CODES(TINDREL_VALTOR_API_ERROR_CODE_DEFINITION)
#undef TINDREL_VALTOR_API_ERROR_CODE_DEFINITION

std::string ValtorApiErrorCode::ToString() const { return std::to_string(_code); }

std::string_view ValtorApiErrorCode::Name() const {
    const auto* row = std::lower_bound(std::begin(Codes), std::end(Codes), _code,
                                       [](const NamedCode& named, std::int32_t code) { return named.Code < code; });
    // The end test must precede the read of the row. Code 25 lands on the row for 28 and code 151
    // on the end, so both give an empty name.
    return row != std::end(Codes) && row->Code == _code ? row->Name : std::string_view();
}

}  // namespace tindrel
