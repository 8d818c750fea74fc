#include "webapi/records/TasksReply.h"

namespace tindrel {

void TasksReply::OnAfterRead() {
    if (EndDate.empty()) return;
    // The backend writes "yyyy-MM-dd HH:mm:ss"; the ISO form with a 'T' is taken too.
    if (auto parsed = core::DateTime::TryParseExact(EndDate, EndDateFormat)) {
        TasksUpdateAt = *parsed;
        return;
    }
    TasksUpdateAt = core::DateTime::ParseExact(EndDate, "yyyy-MM-dd'T'HH:mm:ss");
}

void TasksReply::OnBeforeWrite() { EndDate = TasksUpdateAt.ToString(EndDateFormat); }

}  // namespace tindrel
