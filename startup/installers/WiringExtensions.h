#pragma once

#include "platform/di/Container.h"

namespace tindrel::WiringExtensions {

// The class to the contracts it lists in Interfaces and itself, as a single.
template <class T>
void BindAll(di::Container& container) {
    container.BindInterfacesAndSelfTo<T>().AsSingle();
}

// The same, created when the container starts.
template <class T>
void BindAllNonLazy(di::Container& container) {
    container.BindInterfacesAndSelfTo<T>().AsSingle().NonLazy();
}

// A factory contract to its class, as a single.
template <class TContract, class TConcrete>
void BindIFactorySingle(di::Container& container) {
    container.Bind<TContract>().template To<TConcrete>().AsSingle();
}

}  // namespace tindrel::WiringExtensions
