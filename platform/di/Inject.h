#pragma once

#include "platform/di/BindingId.h"

namespace tindrel::di {

// A class lists its constructor dependencies, in parameter order:
//   using Deps = di::Inject<SignalBus, IDataService, di::All<ISkillStrategy>>;
// Each entry becomes one constructor parameter:
//   T              std::shared_ptr<T>, the one binding of T (nearest container first)
//   All<T>         std::vector<std::shared_ptr<T>>, every binding of T on the whole chain, root first
//   AllLocal<T>    the same, from the binding's own container only
//   WithId<T, Id>  std::shared_ptr<T>, the binding of T with that id
//   Arg<T>         T, taken from the binding's extra arguments (WithArguments)
//   Container      Container&, the container that holds the binding
template <class... Dependencies>
struct Inject {};

template <class T>
struct All {};

template <class T>
struct AllLocal {};

template <class T, IdLiteral Id>
struct WithId {};

template <class T>
struct Arg {};

// The contracts a class is bound under by BindInterfacesTo / BindInterfacesAndSelfTo:
//   using Interfaces = di::Types<IBootstrap, ITickable>;
template <class... Contracts>
struct Types {};

}  // namespace tindrel::di
