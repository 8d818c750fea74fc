#pragma once

#include <string_view>

#include "ecs/bootstrap/ExecutionPriority.h"
#include "ecs/bootstrap/ExecutionType.h"

namespace tindrel {

// Where a system stands in the install lists. A system class carries one as
//   static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 300, "CoachTimerSystem"};
// and registers with SystemInstallRegistry::Register<T>(), which checks it against the install table.
struct InstallAttribute {
    ExecutionType Type = ExecutionType::Client;
    ExecutionPriority Priority = ExecutionPriority::Normal;
    int Order = 0;
    std::string_view Name;
};

}  // namespace tindrel
