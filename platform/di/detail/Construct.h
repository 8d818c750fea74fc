/*
 * Create picks at compile time between ConstructWith and plain default construction. ConstructWith
 * asks the DepTraits of each listed dependency for a value, which comes from the owning container
 * or from an ArgCursor over the binding's arguments, and passes the values on to the constructor.
 * DepsOf reads the same list through the same traits but only describes it, so it builds and
 * resolves nothing.
 */
#pragma once

// Builds an implementation from the dependency list it declares (`using Deps =
// di::Inject<...>`). Included by Container.h once Container is complete.

#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/DiThrow.h"
#include "platform/di/TypeName.h"

namespace tindrel::di::detail {

template <class T>
concept DeclaresDeps = requires { typename T::Deps; };

// Declaring Deps is enough here; whether the constructor accepts them is checked by the
// static_assert in ConstructWith.
template <class T>
concept Constructible = !std::is_abstract_v<T> && (DeclaresDeps<T> || std::is_default_constructible_v<T>);

// Hands out a binding's extra arguments by type, each once, in the order given.
class ArgCursor {
public:
    // The used marks belong to the cursor and not to the binding, so every construction starts
    // with all arguments available.
    explicit ArgCursor(Binding& binding) : _binding(binding), _used(binding.Arguments.size(), false) {}

    template <class T>
    T Take(const char* forWhom) {
        for (size_t i = 0; i < _binding.Arguments.size(); ++i) {
            // The type must match exactly: a stored int does not serve an Arg<long>. With two ints
            // stored, the first Take<int> gets the first and the next gets the second.
            if (!_used[i] && _binding.Arguments[i].type() == typeid(T)) {
                _used[i] = true;
                // Copies the value out, so the binding can give it again to a later object.
                return std::any_cast<T>(_binding.Arguments[i]);
            }
        }
        ThrowResolveException("[Container] " + std::string(forWhom) + " needs an argument of type " + TypeName<T>() +
                              " that its binding does not give");
    }

    // Meaningful only after the last Take. If a binding gives an int and a bool to a class that
    // takes just the int, this throws and names bool.
    void CheckAllUsed(const std::string& forWhom) const {
        for (size_t i = 0; i < _used.size(); ++i) {
            if (!_used[i]) {
                ThrowResolveException("[Container] " + forWhom + " takes no argument of type " +
                                      TypeName(_binding.Arguments[i].type()));
            }
        }
    }

private:
    Binding& _binding;
    std::vector<bool> _used;
};

// The general case, a plain class in the list, becomes one shared_ptr. In each specialisation
// Param must be the type Get returns, since ConstructWith checks the constructor against it.
template <class D>
struct DepTraits {
    using Param = std::shared_ptr<D>;
    static Param Get(Container& owner, ArgCursor&, const char*) { return owner.Resolve<D>(); }
    static DepInfo Info() { return {DepKind::One, typeid(D), std::nullopt}; }
};

template <class T>
struct DepTraits<All<T>> {
    using Param = std::vector<std::shared_ptr<T>>;
    static Param Get(Container& owner, ArgCursor&, const char*) { return owner.ResolveAll<T>(); }
    static DepInfo Info() { return {DepKind::All, typeid(T), std::nullopt}; }
};

template <class T>
struct DepTraits<AllLocal<T>> {
    using Param = std::vector<std::shared_ptr<T>>;
    static Param Get(Container& owner, ArgCursor&, const char*) { return owner.ResolveAllLocal<T>(); }
    static DepInfo Info() { return {DepKind::AllLocal, typeid(T), std::nullopt}; }
};

template <class T, IdLiteral Id>
struct DepTraits<WithId<T, Id>> {
    using Param = std::shared_ptr<T>;
    static Param Get(Container& owner, ArgCursor&, const char*) { return owner.ResolveId<T>(Id.ToId()); }
    // The kind stays One; only the id sets this apart from a plain dependency.
    static DepInfo Info() { return {DepKind::One, typeid(T), Id.ToId()}; }
};

template <class T>
struct DepTraits<Arg<T>> {
    using Param = T;
    static Param Get(Container&, ArgCursor& args, const char* forWhom) { return args.Take<T>(forWhom); }
    static DepInfo Info() { return {DepKind::Arg, typeid(T), std::nullopt}; }
};

template <>
struct DepTraits<Container> {
    using Param = Container&;
    // Needs no look-up: the constructor gets a reference to the container that owns the binding.
    static Param Get(Container& owner, ArgCursor&, const char*) { return owner; }
    static DepInfo Info() { return {DepKind::Owner, typeid(Container), std::nullopt}; }
};

// The Inject pointer is null and never read; it only lets the compiler deduce D.
template <class Impl, class... D>
std::shared_ptr<Impl> ConstructWith(Binding& binding, Inject<D...>*) {
    static_assert(std::is_constructible_v<Impl, typename DepTraits<D>::Param...>,
                  "the constructor does not take the parameters its Deps list gives");
    const std::string name = TypeName<Impl>();
    ArgCursor args(binding);
    // Braced initialisation resolves the dependencies left to right.
    std::tuple<typename DepTraits<D>::Param...> params{DepTraits<D>::Get(*binding.Owner, args, name.c_str())...};
    // Runs before the object is made, so a surplus argument throws without the constructor having
    // run.
    args.CheckAllUsed(name);
    return std::apply([](auto&&... p) { return std::make_shared<Impl>(std::forward<decltype(p)>(p)...); },
                      std::move(params));
}

template <class Impl>
std::shared_ptr<void> Create(Binding& binding) {
    if constexpr (DeclaresDeps<Impl>) {
        return ConstructWith<Impl>(binding, static_cast<typename Impl::Deps*>(nullptr));
    } else {
        static_assert(std::is_default_constructible_v<Impl>,
                      "a class without a default constructor declares `using Deps = di::Inject<...>`");
        // A class without Deps can take no arguments, so even one given argument throws.
        ArgCursor(binding).CheckAllUsed(TypeName<Impl>());
        return std::make_shared<Impl>();
    }
}

template <class... D>
std::vector<DepInfo> DepInfos(Inject<D...>*) {
    return {DepTraits<D>::Info()...};
}

template <class Impl>
std::vector<DepInfo> DepsOf() {
    if constexpr (DeclaresDeps<Impl>) {
        return DepInfos(static_cast<typename Impl::Deps*>(nullptr));
    } else {
        return {};
    }
}

}  // namespace tindrel::di::detail
