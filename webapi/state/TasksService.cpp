/*
 * Holds the task list in memory and mirrors it to the preferences, so that a list still in date
 * survives a restart.
 */
#include "webapi/state/TasksService.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"

namespace tindrel {

void TasksService::Initialize() {
    if (!_prefs.HasKey(TasksKey)) return;
    TasksReply stored;
    try {
        json::FromText(_prefs.GetString(TasksKey), stored);
    } catch (const std::exception&) {
        // Deleted so that the next start does not fail on the same text.
        _prefs.DeleteKey(TasksKey);
        _prefs.Save();
        core::Log::Warning("TasksService", "Can't read json with tasks.");
        return;
    }
    // An out-of-date list is ignored but kept, as the next SetTasks replaces it.
    if (!IsCurrent(stored)) return;
    _tasks = std::move(stored);
}

void TasksService::SetTasks(const TasksReply& reply) {
    if (IsCurrent(reply)) {
        _tasks = reply;
        _prefs.SetString(TasksKey, json::ToText(reply));
    } else {
        // A reply already out of date clears both copies, so the previous list does not outlive
        // it.
        _tasks.reset();
        _prefs.DeleteKey(TasksKey);
    }
    _prefs.Save();
}

}  // namespace tindrel
