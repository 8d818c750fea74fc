/*
 * Converts millisecond timestamps to ticks, seconds and dates, and formats countdowns.
 */
#include "foundation/utils/DateTimeHelper.h"

#include <cstdio>

namespace tindrel {

int64_t DateTimeHelper::ToTicks(int64_t milliseconds) { return core::UnixMillisecondsToTicks(milliseconds); }

int64_t DateTimeHelper::ToSeconds(int64_t milliseconds) { return milliseconds / 1000; }

core::DateTime DateTimeHelper::ToShortDateTime(int64_t milliseconds) { return ToLongDateTime(milliseconds).Date(); }

std::string DateTimeHelper::FormatTimeLeft(core::TimeSpan span) {
    // Negative spans are clamped to 0 so that no minus sign appears. For 90061 seconds the parts
    // are 25, 1 and 1, giving "25:01:01"; from 100 hours on, the hours field simply grows wider.
    const int64_t seconds = span.Ticks() > 0 ? span.Ticks() / core::TicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

core::DateTime DateTimeHelper::ToLongDateTime(int64_t milliseconds) { return core::DateTime(ToTicks(milliseconds)); }

}  // namespace tindrel
