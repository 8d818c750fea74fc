#pragma once

#include <exception>
#include <memory>

#include "foundation/remoteconfig/ConfigErrors.h"
#include "foundation/remoteconfig/ConfigFactory.h"
#include "foundation/remoteconfig/EConfigType.h"
#include "platform/di/Container.h"

namespace tindrel {

// The game scene's rebinding of the replaceable tables to their downloaded configs.
class ConfigRebinding {
public:
    // Rebinds, in the game scene's container, every replaceable table of this folder
    // when downloaded configs are on. The server settings (Valtor, 9) are rebound
    // whatever the setting says: they are the backend's values, not content, and
    // without them the game would run on all-zero save and deposit settings.
    // Logs "[GameInstaller] Configs rebinded" once the tables are rebound.
    static void BindConfigs(di::Container& gameContainer, bool configsDownload);

    // Rebinds one contract as a single made on first resolution: the factory's
    // result, or the instance bound before (the built-in table) when the factory
    // gives nothing or the text does not fit the class (logged).
    template <class Contract, class Factory>
    static void Rebind(di::Container& container, EConfigType type) {
        std::shared_ptr<Contract> current = container.Resolve<Contract>();
        Factory factory(container, type);
        container.Rebind<Contract>().FromMethod([factory, current]() -> std::shared_ptr<Contract> {
            try {
                if (auto replaced = factory.Create()) return replaced;
            } catch (const std::exception& error) {
                LogBadConfig("ConfigRebinding", factory.Type(), error);
            }
            return current;
        });
    }

    template <class Contract, class Class>
    static void RebindTable(di::Container& container, EConfigType type) {
        Rebind<Contract, ScriptableConfigFactory<Contract, Class>>(container, type);
    }

    template <class Contract, class Class>
    static void RebindRecord(di::Container& container, EConfigType type) {
        Rebind<Contract, ConfigFactory<Contract, Class>>(container, type);
    }
};

}  // namespace tindrel
