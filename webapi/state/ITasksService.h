#pragma once

#include <optional>

#include "webapi/records/TasksReply.h"

namespace tindrel {

// The cached task list, kept until its end date.
class ITasksService {
public:
    virtual ~ITasksService() = default;

    virtual bool IsTasksActual() const = 0;
    virtual void Initialize() = 0;
    virtual void SetTasks(const TasksReply& reply) = 0;
    virtual std::optional<TasksReply> GetTasks() const = 0;
};

}  // namespace tindrel
