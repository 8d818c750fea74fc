#pragma once

#include <optional>

#include "webapi/state/ITasksService.h"
#include "platform/core/IClock.h"
#include "platform/prefs/IPlayerPrefs.h"

namespace tindrel {

// The task-list cache over the stored preferences; "current" means the device's
// UTC time is not later than the list's end date.
class TasksService final : public ITasksService {
public:
    static constexpr const char* TasksKey = "ValtorApi.Tasks";

    TasksService(prefs::IPlayerPrefs& prefs, const core::IClock& clock) : _prefs(prefs), _clock(clock) {}

    bool IsTasksActual() const override { return _tasks.has_value() && IsCurrent(*_tasks); }
    void Initialize() override;
    void SetTasks(const TasksReply& reply) override;
    std::optional<TasksReply> GetTasks() const override { return _tasks; }

private:
    bool IsCurrent(const TasksReply& reply) const { return _clock.UtcNow() <= reply.TasksUpdateAt; }

    prefs::IPlayerPrefs& _prefs;
    const core::IClock& _clock;
    std::optional<TasksReply> _tasks;
};

}  // namespace tindrel
