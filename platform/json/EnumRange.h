#pragma once

namespace tindrel::json {

// The values the readers accept for an enumeration: every value from First to
// Last, both included; any other is refused with the member's path, as any
// other bad value is. Each enumeration read from JSON specialises it beside
// its declaration, and moves Last when it gains a value:
//
//     template <>
//     struct json::EnumRange<BoxType> {
//         static constexpr BoxType First = BoxType::Simple;
//         static constexpr BoxType Last = BoxType::Gold;
//     };
//
// An enumeration with unused numbers between First and Last adds
// `static constexpr bool Has(E value)`, false for those.
template <class E>
struct EnumRange;

}  // namespace tindrel::json
