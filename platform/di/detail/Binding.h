/*
 * Describes a container binding as plain data and function pointers, so that bindings of unrelated
 * classes share one shape. The templates are instantiated where the implementation type is known,
 * and their signatures match the pointers a binding or contract stores. Between them an object
 * travels as a shared_ptr<void> holding the address of the implementation, which each template
 * casts back before it converts to an interface.
 */
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/BindingId.h"
#include "platform/di/Hooks.h"

namespace tindrel::di {
class Container;
}

namespace tindrel::di::detail {

// Which lifecycle hooks an implementation has; read from its type when it is bound.
enum HookBit : uint32_t {
    InitializeHook = 1u << 0,
    TickHook = 1u << 1,
    LateTickHook = 1u << 2,
    FixedTickHook = 1u << 3,
    LateFixedHook = 1u << 4,
    GuiRenderHook = 1u << 5,
    DisposeHook = 1u << 6,
    LateDisposeHook = 1u << 7,
    AfterGameLoadHook = 1u << 8,
};

template <class Impl>
constexpr uint32_t HookMaskOf() {
    // An Impl that is both IInitializable and ITickable gives 1 | 2 = 3; one with no hooks gives
    // 0.
    uint32_t mask = 0;
    // Pointer conversion needs a public, unambiguous base, so a hook interface inherited privately
    // is not counted.
    if constexpr (std::is_convertible_v<Impl*, IInitializable*>) mask |= InitializeHook;
    if constexpr (std::is_convertible_v<Impl*, ITickable*>) mask |= TickHook;
    if constexpr (std::is_convertible_v<Impl*, ILateTickable*>) mask |= LateTickHook;
    if constexpr (std::is_convertible_v<Impl*, IFixedTickable*>) mask |= FixedTickHook;
    if constexpr (std::is_convertible_v<Impl*, ILateFixedTickable*>) mask |= LateFixedHook;
    if constexpr (std::is_convertible_v<Impl*, IGuiRenderable*>) mask |= GuiRenderHook;
    if constexpr (std::is_convertible_v<Impl*, IDisposeHook*>) mask |= DisposeHook;
    if constexpr (std::is_convertible_v<Impl*, ILateDisposeHook*>) mask |= LateDisposeHook;
    if constexpr (std::is_convertible_v<Impl*, IInitializeAfterGameLoad*>) mask |= AfterGameLoadHook;
    return mask;
}

// The hook interfaces of one created object (empty where it has none).
struct HookRefs {
    std::shared_ptr<IInitializable> Initializable;
    std::shared_ptr<ITickable> Tickable;
    std::shared_ptr<ILateTickable> LateTickable;
    std::shared_ptr<IFixedTickable> FixedTickable;
    std::shared_ptr<ILateFixedTickable> LateFixedTickable;
    std::shared_ptr<IGuiRenderable> GuiRenderable;
    std::shared_ptr<IDisposeHook> Disposable;
    std::shared_ptr<ILateDisposeHook> LateDisposable;
    std::shared_ptr<IInitializeAfterGameLoad> AfterGameLoad;
};

template <class Impl>
HookRefs MakeHookRefs(const std::shared_ptr<void>& object) {
    // Valid only if the void pointer was made from a pointer to Impl itself, not from one to a
    // base of it.
    auto typed = std::static_pointer_cast<Impl>(object);
    HookRefs refs;
    // The conditions repeat those of HookMaskOf, so that a set bit and a filled pointer go
    // together; a new hook has to be added in both. Each pointer shares ownership, so a HookRefs
    // keeps its object alive.
    if constexpr (std::is_convertible_v<Impl*, IInitializable*>) refs.Initializable = typed;
    if constexpr (std::is_convertible_v<Impl*, ITickable*>) refs.Tickable = typed;
    if constexpr (std::is_convertible_v<Impl*, ILateTickable*>) refs.LateTickable = typed;
    if constexpr (std::is_convertible_v<Impl*, IFixedTickable*>) refs.FixedTickable = typed;
    if constexpr (std::is_convertible_v<Impl*, ILateFixedTickable*>) refs.LateFixedTickable = typed;
    if constexpr (std::is_convertible_v<Impl*, IGuiRenderable*>) refs.GuiRenderable = typed;
    if constexpr (std::is_convertible_v<Impl*, IDisposeHook*>) refs.Disposable = typed;
    if constexpr (std::is_convertible_v<Impl*, ILateDisposeHook*>) refs.LateDisposable = typed;
    if constexpr (std::is_convertible_v<Impl*, IInitializeAfterGameLoad*>) refs.AfterGameLoad = typed;
    return refs;
}

// Turns the stored object (a pointer to the implementation) into a pointer to one
// contract, adjusting for multiple inheritance.
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

template <class Impl, class Contract>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object) {
    // The step through Impl lets the compiler shift the address to the Contract part. The result
    // holds that shifted address, so it may only be cast back to Contract, not to Impl.
    std::shared_ptr<Contract> contract = std::static_pointer_cast<Impl>(object);
    return contract;
}

// One asks for a single object, All and AllLocal for a vector, Arg for one of the binding's own
// arguments, and Owner for the container itself.
enum class DepKind { One, All, AllLocal, Arg, Owner };

// One constructor dependency, as Validate sees it.
struct DepInfo {
    DepKind Kind = DepKind::One;
    // type_index has no default constructor, so void stands for "not set".
    std::type_index Type = typeid(void);
    std::optional<BindingId> Id;
};

enum class Scope { Single, Transient };
enum class Provider { None, Type, Instance, Method };

struct Contract {
    std::type_index Type;
    Caster Cast = nullptr;
};

struct Binding {
    Container* Owner = nullptr;
    size_t Index = 0;  // binding order within the owner
    std::vector<Contract> Contracts;
    std::optional<BindingId> Id;
    Scope Lifetime = Scope::Single;
    bool NonLazy = false;
    bool Removed = false;
    std::optional<int> ExecutionOrder;
    std::optional<int> InitializeOrder;
    // ArgCursor matches these by exact type, and by position among arguments of the same type.
    std::vector<std::any> Arguments;

    Provider Source = Provider::None;
    std::type_index ImplType = typeid(void);
    // Takes the binding itself, because construction needs its Owner and its Arguments.
    std::shared_ptr<void> (*Create)(Binding&) = nullptr;
    std::function<std::shared_ptr<void>(Container&)> Method;
    std::vector<DepInfo> Deps;
    uint32_t Hooks = 0;
    HookRefs (*MakeHooks)(const std::shared_ptr<void>&) = nullptr;

    std::shared_ptr<void> Instance;

    // Compares exact types: a base class of a listed contract is not found, and the result is then
    // null. The pointer goes into Contracts and is invalid once that vector grows.
    const Contract* Find(std::type_index type) const {
        for (const auto& contract : Contracts) {
            if (contract.Type == type) return &contract;
        }
        return nullptr;
    }
};

}  // namespace tindrel::di::detail
