#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ecs/bootstrap/InstallAttribute.h"
#include "ecs/bootstrap/InstallTable.h"
#include "platform/di/Container.h"
#include "platform/ecs/ISystem.h"

namespace tindrel {

// Which system stands at each entry of the install table. The systems live in
// subsystems above the entity world, so the composition root registers each one
// against its entry; the install lists bind, in table order, every entry that has
// a system and skip the others.
class SystemInstallRegistry {
public:
    using Binder = std::function<void(di::Container&)>;

    // Registers T under the entry its InstallAttribute names; the attribute's list and
    // order must be the entry's. T is bound as a single, as itself and as ecs::ISystem.
    template <class TSystem>
    void Register() {
        const InstallAttribute& attribute = TSystem::Install;
        CheckAttribute(attribute);
        Add(attribute.Name, [](di::Container& container) {
            container.Bind<ecs::ISystem, TSystem>().template To<TSystem>().AsSingle();
        });
    }

    // A binder of one's own for an entry (a system built by a factory method, a stand-in).
    void Register(std::string_view name, Binder binder);

    // The binder of the entry, or null when no system is registered for it.
    const Binder* Find(std::string_view name) const;

private:
    void CheckAttribute(const InstallAttribute& attribute) const;
    void Add(std::string_view name, Binder binder);

    std::map<std::string, Binder, std::less<>> _binders;
};

}  // namespace tindrel
