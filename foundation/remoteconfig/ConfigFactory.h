#pragma once

#include <memory>
#include <type_traits>

#include "foundation/remoteconfig/EConfigType.h"
#include "foundation/remoteconfig/IRemoteConfigsService.h"
#include "platform/di/Container.h"

namespace tindrel {

// Builds a plain-record config (the server settings) from its downloaded text and
// gives it as Contract; nothing when no text is stored. Conversion errors propagate.
template <class Contract, class Class>
class ConfigFactory {
    static_assert(std::is_base_of_v<Contract, Class>, "the config class must serve its contract");

public:
    ConfigFactory(di::Container& container, EConfigType type) : _container(&container), _type(type) {}

    std::shared_ptr<Contract> Create() const {
        auto service = _container->Resolve<IRemoteConfigsService>();
        return service->template GetConfig<Class>(_type);
    }

    EConfigType Type() const { return _type; }

private:
    di::Container* _container;
    EConfigType _type;
};

// The same for content tables.
template <class Contract, class Class>
class ScriptableConfigFactory {
    static_assert(std::is_base_of_v<Contract, Class>, "the config class must serve its contract");

public:
    ScriptableConfigFactory(di::Container& container, EConfigType type) : _container(&container), _type(type) {}

    std::shared_ptr<Contract> Create() const {
        auto service = _container->Resolve<IRemoteConfigsService>();
        return service->template GetScriptableConfig<Class>(_type);
    }

    EConfigType Type() const { return _type; }

private:
    di::Container* _container;
    EConfigType _type;
};

}  // namespace tindrel
