#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/signals/HardPlace.h"
#include "platform/di/Fwd.h"
#include "platform/rx/Disposable.h"

namespace tindrel {

// What analytics log of a place: its key, or for a key of two "."-separated
// parts the one-entry map of the first part to the second.
using HardPlaceEvent = std::variant<std::string, std::map<std::string, std::string>>;

// The key split at every "." with empty pieces dropped; more than two pieces
// fail with "[HardPlace] Event keys more 2! Event: " and the key.
HardPlaceEvent GetEvent(const HardPlace& place);

// The key's hash; 0 for a place without a key.
struct HardPlaceHash {
    std::size_t operator()(const HardPlace& place) const;
};

// A place's screen grants what was bought only when the debit names that very
// place: grant runs once per such SignalDebitHardPlace, and a debit of any
// other place is none of its business. What grant throws is logged under tag
// (a literal, outliving the subscription) and that debit skipped.
[[nodiscard]] rx::Disposable OnDebitHardPlace(di::SignalBus& bus, const HardPlace& place, std::string_view tag,
                                              std::function<void()> grant);

}  // namespace tindrel
