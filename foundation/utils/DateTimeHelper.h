#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace tindrel {

// Conversions from the server clock's unit, milliseconds since 1970-01-01 00:00.
// The results carry no time zone and none is applied.
class DateTimeHelper {
public:
    // The time-span format of every countdown text: hours, minutes and seconds, two digits each.
    static constexpr std::string_view TimeFormat = "hh\\:mm\\:ss";

    // A countdown's text in that form with the whole days counted into the
    // hours (25 hours read "25:00:00", not "01:00:00"); a span past its end
    // reads "00:00:00". Part seconds are dropped.
    static std::string FormatTimeLeft(core::TimeSpan span);

    // Calendar ticks (100 ns since year 1) of that moment.
    static int64_t ToTicks(int64_t milliseconds);
    // Whole seconds, truncated toward zero: -1500 gives -1.
    static int64_t ToSeconds(int64_t milliseconds);
    // The date of that moment, at midnight.
    static core::DateTime ToShortDateTime(int64_t milliseconds);
    static core::DateTime ToLongDateTime(int64_t milliseconds);
};

}  // namespace tindrel
