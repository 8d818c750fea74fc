/*
 * Keeps one binder per install entry name, for InstallList to look up. Both Register forms end in
 * Add, which accepts only names from the install table; the template form first checks the
 * attribute against its entry.
 */
#include "ecs/bootstrap/SystemInstallRegistry.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace tindrel {

void SystemInstallRegistry::Register(std::string_view name, Binder binder) {
    // An empty binder is refused here, at registration, rather than failing later when InstallList
    // calls it.
    if (!binder) throw core::ArgumentNullException("binder");
    Add(name, std::move(binder));
}

// The pointer stays valid while further binders are added, since a map does not move its elements.
const SystemInstallRegistry::Binder* SystemInstallRegistry::Find(std::string_view name) const {
    auto found = _binders.find(name);
    return found != _binders.end() ? &found->second : nullptr;
}

void SystemInstallRegistry::CheckAttribute(const InstallAttribute& attribute) const {
    const InstallEntry* entry = InstallTable::Find(attribute.Name);
    if (entry == nullptr) return;  // Add reports the unknown name
    // An attribute with order 300 for an entry at 301 is refused, so class and table cannot drift
    // apart.
    if (entry->Type != attribute.Type || entry->Priority != attribute.Priority || entry->Order != attribute.Order) {
        throw core::ArgumentException("[SystemInstallRegistry] The install attribute of " + std::string(attribute.Name) +
                                          " does not match its install entry (list or order differ).",
                                      "attribute");
    }
}

void SystemInstallRegistry::Add(std::string_view name, Binder binder) {
    if (InstallTable::Find(name) == nullptr) {
        throw core::ArgumentException("[SystemInstallRegistry] There is no install entry named " + std::string(name) + "!",
                                      "name");
    }
    // emplace leaves an existing binder in place, so the first registration survives the
    // exception.
    if (!_binders.emplace(std::string(name), std::move(binder)).second) {
        throw core::InvalidOperationException("[SystemInstallRegistry] " + std::string(name) + " is already registered!");
    }
}

}  // namespace tindrel
