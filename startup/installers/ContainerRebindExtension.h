#pragma once

#include <functional>
#include <memory>

#include "platform/di/Container.h"

namespace tindrel::ContainerRebindExtension {

// A factory of T: a product, or none.
template <class T>
using Factory = std::function<std::shared_ptr<T>()>;

// The factory's product, or the default when it yields none.
template <class T>
std::shared_ptr<T> GetContract(const Factory<T>& factory, std::shared_ptr<T> defaultValue) {
    std::shared_ptr<T> product = factory ? factory() : nullptr;
    return product ? product : defaultValue;
}

// Rebinds T in this container to the factory's product, falling back to the
// object bound now (possibly the parent's). The default is resolved at once, so
// T must already be bound; the factory runs once, at the first look-up.
template <class T>
void RebindValue(di::Container& container, Factory<T> factory) {
    std::shared_ptr<T> defaultValue = container.Resolve<T>();
    container.Rebind<T>().FromMethod(
        [factory = std::move(factory), defaultValue] { return GetContract<T>(factory, defaultValue); }).AsSingle();
}

}  // namespace tindrel::ContainerRebindExtension
