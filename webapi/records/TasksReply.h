#pragma once

#include <string>
#include <vector>

#include "webapi/records/Task.h"
#include "webapi/records/WebReply.h"
#include "platform/core/DateTime.h"
#include "platform/json/Fields.h"

namespace tindrel {

// The backend's task list, current until its end date. The backend writes the
// end date as text ("yyyy-MM-dd HH:mm:ss", UTC); TasksUpdateAt is its parsed
// form and is never written itself.
struct TasksReply : WebReply {
    static constexpr const char* EndDateFormat = "yyyy-MM-dd HH:mm:ss";

    std::vector<Task> Tasks;
    std::string EndDate;
    core::DateTime TasksUpdateAt;

    static constexpr auto JsonFields() {
        return json::Fields(json::Field("Tasks", &TasksReply::Tasks), json::Field("EndDate", &TasksReply::EndDate));
    }

    // A non-empty end date that is not a date fails the whole reading.
    void OnAfterRead();
    void OnBeforeWrite();

    // Two lists are the same when their quests are; the dates do not count.
    bool operator==(const TasksReply& other) const { return Tasks == other.Tasks; }
};

}  // namespace tindrel
