#include "foundation/utils/DateTimeHelper.h"

namespace tindrel {

int64_t DateTimeHelper::ToTicks(int64_t milliseconds) { return core::UnixMillisecondsToTicks(milliseconds); }

int64_t DateTimeHelper::ToSeconds(int64_t milliseconds) { return milliseconds / 1000; }

core::DateTime DateTimeHelper::ToShortDateTime(int64_t milliseconds) { return ToLongDateTime(milliseconds).Date(); }

core::DateTime DateTimeHelper::ToLongDateTime(int64_t milliseconds) { return core::DateTime(ToTicks(milliseconds)); }

}  // namespace tindrel
