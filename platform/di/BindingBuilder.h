#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/core/Throw.h"
#include "platform/di/Container.h"
#include "platform/di/TypeName.h"
#include "platform/di/detail/Construct.h"

namespace tindrel::di {

// Shapes one binding made by Container::Bind. Every call checks at once, so a
// wrong binding fails where it is written.
template <class... Bound>
class BindingBuilder {
    static_assert(sizeof...(Bound) > 0, "bind at least one contract");

public:
    BindingBuilder(Container& container, detail::Binding& binding) : _container(&container), _binding(&binding) {}

    // Constructed by the container from Impl's Deps.
    template <class Impl>
    BindingBuilder& To() {
        static_assert(!std::is_abstract_v<Impl>, "bind contracts to a concrete class");
        SetImplementation<Impl>();
        _binding->Source = detail::Provider::Type;
        _binding->Create = &detail::Create<Impl>;
        _binding->Deps = detail::DepsOf<Impl>();
        _binding->Instance.reset();
        return *this;
    }

    // An object that already exists; always single.
    template <class Impl>
    BindingBuilder& FromInstance(std::shared_ptr<Impl> instance) {
        if (!instance) core::ThrowArgumentNullException("instance");
        if (_binding->Lifetime == detail::Scope::Transient) Refuse("an instance binding cannot be transient");
        SetImplementation<Impl>();
        _binding->Source = detail::Provider::Instance;
        _binding->Create = nullptr;
        _binding->Deps.clear();
        _binding->Instance = std::static_pointer_cast<void>(std::move(instance));
        return *this;
    }

    // method: std::shared_ptr<X>(Container&) or std::shared_ptr<X>(); called once
    // for a single, at every look-up for a transient.
    template <class F>
    BindingBuilder& FromMethod(F method) {
        if constexpr (std::is_invocable_v<F&, Container&>) {
            using Result = std::invoke_result_t<F&, Container&>;
            using Impl = typename Result::element_type;
            SetImplementation<Impl>();
            _binding->Method = [m = std::move(method)](Container& owner) mutable {
                return std::static_pointer_cast<void>(m(owner));
            };
        } else {
            static_assert(std::is_invocable_v<F&>, "a factory method takes the container, or nothing");
            using Result = std::invoke_result_t<F&>;
            using Impl = typename Result::element_type;
            SetImplementation<Impl>();
            _binding->Method = [m = std::move(method)](Container&) mutable { return std::static_pointer_cast<void>(m()); };
        }
        _binding->Source = detail::Provider::Method;
        _binding->Create = nullptr;
        _binding->Deps.clear();
        _binding->Instance.reset();
        return *this;
    }

    BindingBuilder& AsSingle() {
        _binding->Lifetime = detail::Scope::Single;
        return *this;
    }

    // A new object at every look-up. Refused for classes with hooks: the container
    // would have to start and tear down objects it does not keep.
    BindingBuilder& AsTransient() {
        if (_binding->Source == detail::Provider::Instance) Refuse("an instance binding cannot be transient");
        if (_binding->NonLazy) Refuse("an eager binding cannot be transient");
        _binding->Lifetime = detail::Scope::Transient;
        CheckTransientHooks();
        return *this;
    }

    // Created when the container starts, even if nobody asks for it.
    BindingBuilder& NonLazy() {
        if (_binding->Lifetime == detail::Scope::Transient) Refuse("an eager binding cannot be transient");
        _binding->NonLazy = true;
        return *this;
    }

    template <class Id>
    BindingBuilder& WithId(const Id& id) {
        _binding->Id = ToBindingId(id);
        return *this;
    }

    // Values for the Arg<T> entries of the implementation's Deps, matched by type.
    template <class... Args>
    BindingBuilder& WithArguments(Args&&... args) {
        (_binding->Arguments.emplace_back(std::in_place_type<std::decay_t<Args>>, std::forward<Args>(args)), ...);
        return *this;
    }

    // Order of every hook of this object: initialize, frame hooks and dispose.
    BindingBuilder& WithExecutionOrder(int order) {
        _binding->ExecutionOrder = order;
        return *this;
    }

    // Order of the initialize hook only.
    BindingBuilder& WithInitializeOrder(int order) {
        _binding->InitializeOrder = order;
        return *this;
    }

private:
    template <class Impl>
    void SetImplementation() {
        static_assert((std::is_convertible_v<Impl*, Bound*> && ...),
                      "the implementation must derive from every bound contract");
        _binding->ImplType = typeid(Impl);
        _binding->Hooks = detail::HookMaskOf<Impl>();
        _binding->MakeHooks = &detail::MakeHookRefs<Impl>;
        ((SetCaster<Bound>(&detail::CastTo<Impl, Bound>)), ...);
        CheckTransientHooks();
    }

    template <class Contract>
    void SetCaster(detail::Caster cast) {
        for (auto& contract : _binding->Contracts) {
            if (contract.Type == std::type_index(typeid(Contract))) contract.Cast = cast;
        }
    }

    void CheckTransientHooks() const {
        if (_binding->Lifetime == detail::Scope::Transient && _binding->Hooks != 0) {
            Refuse("a transient binding cannot implement lifecycle hooks; bind it as single");
        }
    }

    [[noreturn]] void Refuse(const std::string& why) const {
        const std::string what =
            _binding->ImplType == std::type_index(typeid(void)) ? TypeName<std::tuple_element_t<0, std::tuple<Bound...>>>()
                                                                : TypeName(_binding->ImplType);
        core::ThrowInvalidOperationException("[Container] Binding of " + what + ": " + why);
    }

    Container* _container;
    detail::Binding* _binding;
};

template <class... Contracts>
BindingBuilder<Contracts...> Container::Bind() {
    CheckOpen();
    detail::Binding& binding = AddBinding({std::type_index(typeid(Contracts))...});
    BindingBuilder<Contracts...> builder(*this, binding);
    // A lone concrete contract is bound to itself until To/From says otherwise.
    if constexpr (sizeof...(Contracts) == 1) {
        using Self = std::tuple_element_t<0, std::tuple<Contracts...>>;
        if constexpr (detail::Constructible<Self>) builder.template To<Self>();
    }
    return builder;
}

template <class... Contracts>
BindingBuilder<Contracts...> Container::Rebind() {
    CheckOpen();
    (RemoveContract(typeid(Contracts)), ...);
    return Bind<Contracts...>();
}

namespace detail {

template <class Impl, class... Interfaces>
BindingBuilder<Interfaces...> BindInterfaces(Container& container, Types<Interfaces...>*) {
    auto builder = container.Bind<Interfaces...>();
    builder.template To<Impl>();
    return builder;
}

template <class Impl, class... Interfaces>
BindingBuilder<Interfaces..., Impl> BindInterfacesAndSelf(Container& container, Types<Interfaces...>*) {
    auto builder = container.Bind<Interfaces..., Impl>();
    builder.template To<Impl>();
    return builder;
}

}  // namespace detail

template <class T>
auto Container::BindInterfacesTo() {
    return detail::BindInterfaces<T>(*this, static_cast<typename T::Interfaces*>(nullptr));
}

template <class T>
auto Container::BindInterfacesAndSelfTo() {
    return detail::BindInterfacesAndSelf<T>(*this, static_cast<typename T::Interfaces*>(nullptr));
}

template <class TInstaller>
void Container::Install() {
    static_assert(std::is_base_of_v<Installer, TInstaller>, "installers derive from di::Installer");
    // An installer may declare Deps like any service; they come from this container.
    detail::Binding scratch;
    scratch.Owner = this;
    auto installer = std::static_pointer_cast<TInstaller>(detail::Create<TInstaller>(scratch));
    installer->InstallBindings(*this);
}

}  // namespace tindrel::di
