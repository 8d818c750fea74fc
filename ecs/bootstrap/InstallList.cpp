/*
 * Turns one list of the install table into container bindings by filtering, sorting and then
 * calling the registered binders.
 */
#include "ecs/bootstrap/InstallList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ecs/bootstrap/InstallTable.h"
#include "platform/core/Log.h"

namespace tindrel {

void InstallList(di::Container& container, ExecutionType type, ExecutionPriority priority, bool /*isDebug*/,
                 const SystemInstallRegistry& registry) {
    std::vector<const InstallEntry*> entries;
    for (const InstallEntry& entry : InstallTable::Entries()) {
        if (entry.Type == type && entry.Priority == priority) entries.push_back(&entry);
    }
    // The sort must be stable: RecoverySkillSystem and CoachRecoverySystem both have order 430,
    // and only their table position decides which is bound first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const InstallEntry* a, const InstallEntry* b) { return a->Order < b->Order; });
    for (const InstallEntry* entry : entries) {
        const SystemInstallRegistry::Binder* binder = registry.Find(entry->Name);
        // An entry without a system is logged and skipped, so the later entries are still bound.
        if (binder == nullptr) {
            core::Log::Debug("InstallList", std::string(entry->Name) + " has no registered system; its place stays empty.");
            continue;
        }
        (*binder)(container);
    }
}

}  // namespace tindrel
