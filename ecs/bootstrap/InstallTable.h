#pragma once

#include <span>
#include <string_view>

#include "ecs/bootstrap/ExecutionPriority.h"
#include "ecs/bootstrap/ExecutionType.h"

namespace tindrel {

// One place in the install lists: which list, at which order, for which system,
// and what kind of system stands there (for readers and checks; nothing acts on it).
struct InstallEntry {
    ExecutionType Type;
    ExecutionPriority Priority;
    int Order;
    std::string_view Name;
    std::string_view Kind;
};

// Every system the two bootstraps install, list by list, in install order (equal
// orders in the order given here). The systems themselves live in the subsystems
// above the entity world and register against their entry by name.
class InstallTable {
public:
    static std::span<const InstallEntry> Entries();
    // The entry of that name, or null.
    static const InstallEntry* Find(std::string_view name);
};

}  // namespace tindrel
