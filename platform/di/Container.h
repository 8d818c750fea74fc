#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/di/BindingId.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"
#include "platform/di/detail/Binding.h"

namespace tindrel::di {

template <class... Contracts>
class BindingBuilder;

// The injection container. One root lives for the whole run (the project); scenes
// make children with CreateChild and destroy them with DestroyChild. A look-up
// that finds nothing in a container goes on in its parent.
//
//   container.Bind<IDataService>().To<DataService>();
//   container.Bind<IBootstrap, ITickable>().To<MainBootstrap>().NonLazy().WithArguments(std::string("Project"));
//   container.BindInterfacesAndSelfTo<GameManager>().NonLazy().WithInitializeOrder(10);
//   container.Start();   // eager singles and hooked services, then initialize hooks
//   container.Tick();    // every frame: this container, then its children in creation order
//
// Bindings are single unless AsTransient; a transient binding may not carry hooks.
// Initialize, frame and dispose hooks run in ascending execution order (default 0),
// equal orders in binding order.
class Container {
public:
    Container();
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // --- tree -------------------------------------------------------------------

    // A child owned by this container; it lives until DestroyChild or until this
    // container is disposed.
    Container& CreateChild();
    // Disposes the child (its children first) and frees it. Refused while frame
    // hooks run: scene unloads belong to the end of the frame.
    void DestroyChild(Container& child);
    Container* Parent() const { return _parent; }
    size_t ChildCount() const { return _children.size(); }

    // --- composition ------------------------------------------------------------

    template <class TInstaller>
    void Install();
    void Install(Installer& installer);

    template <class... Contracts>
    BindingBuilder<Contracts...> Bind();
    // Drops this container's bindings of the contracts, then binds them anew. A
    // parent's bindings are untouched; this one shadows them.
    template <class... Contracts>
    BindingBuilder<Contracts...> Rebind();
    // Bound under the contracts listed by `using Interfaces = di::Types<...>` in T.
    template <class T>
    auto BindInterfacesTo();
    template <class T>
    auto BindInterfacesAndSelfTo();

    // Execution order by implementation class, for objects whose binding does not
    // give one (for all hooks, or for the initialize hook only).
    template <class T>
    void BindExecutionOrder(int order) {
        _executionOrders[typeid(T)] = order;
    }
    template <class T>
    void BindInitializeExecutionOrder(int order) {
        _initializeOrders[typeid(T)] = order;
    }

    SignalBus& Bus() { return *_signalBus; }
    template <class T>
    void DeclareSignal() {
        _signalBus->DeclareSignal<T>();
    }

    // --- look-up ----------------------------------------------------------------

    template <class T>
    std::shared_ptr<T> Resolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), nullptr, typeid(T), true));
    }
    // Empty when nothing on the chain binds T; other failures still throw.
    template <class T>
    std::shared_ptr<T> TryResolve() {
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), nullptr, typeid(T), false));
    }
    template <class T, class Id>
    std::shared_ptr<T> ResolveId(const Id& id) {
        const BindingId key = ToBindingId(id);
        return std::static_pointer_cast<T>(ResolveOne(typeid(T), &key, typeid(T), true));
    }
    // The binding of a class known only at run time (a window type carried by a
    // signal), handed out as As; the binding must also serve As.
    template <class As>
    std::shared_ptr<As> ResolveTypeAs(std::type_index type) {
        return std::static_pointer_cast<As>(ResolveOne(type, nullptr, typeid(As), true));
    }
    // Every binding of T without id on the whole chain, root container first, each
    // container in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() {
        return Typed<T>(ResolveMany(typeid(T), false));
    }
    // The same, from this container only.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAllLocal() {
        return Typed<T>(ResolveMany(typeid(T), true));
    }

    // Checks every binding of this container and of its children: each has an
    // implementation, each dependency resolves (one match where one is needed,
    // extra arguments present), no cycles. Constructs nothing; throws a
    // ValidationException listing every problem.
    void Validate() const;

    // --- lifecycle --------------------------------------------------------------

    // Creates every eager single and every service with a hook, in binding order,
    // then runs the initialize hooks. Bindings are closed from here on.
    void Start();
    bool IsStarted() const { return _started; }
    // The implementation classes whose initialize hook Start ran, in the order it ran them.
    const std::vector<std::type_index>& InitializeOrder() const { return _initializeOrder; }

    // Frame passes: this container's hooks, then each child's, in creation order.
    // A failing hook is logged under its class and the pass goes on.
    void Tick();
    void LateTick();
    void FixedTick();
    void LateFixedTick();
    void GuiRender();

    // Services of this container with the after-load hook, in binding order, for
    // the loading pipeline to call.
    std::vector<std::shared_ptr<IInitializeAfterGameLoad>> AfterGameLoadServices();

    // Children first (latest first), then dispose hooks, late-dispose hooks, the
    // signal bus and the objects. A failing dispose hook is logged and the rest run.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

private:
    template <class... Contracts>
    friend class BindingBuilder;

    template <class HookInterface>
    struct HookCall {
        std::shared_ptr<HookInterface> Hook;
        std::type_index Type;
    };

    struct Hooked {
        const detail::Binding* Binding;
        detail::HookRefs Refs;
        int InitializeOrder;
        int Order;
    };

    explicit Container(Container* parent);

    detail::Binding& AddBinding(std::vector<std::type_index> contracts);
    void RemoveContract(std::type_index contract);
    void CheckOpen() const;

    std::vector<detail::Binding*> FindLocal(std::type_index type, const BindingId* id) const;
    std::vector<detail::Binding*> FindNearest(std::type_index type, const BindingId* id) const;
    std::shared_ptr<void> ResolveOne(std::type_index type, const BindingId* id, std::type_index as, bool required);
    std::vector<std::shared_ptr<void>> ResolveMany(std::type_index type, bool localOnly);
    std::shared_ptr<void> Instantiate(detail::Binding& binding, std::type_index requested, const BindingId* id);
    std::shared_ptr<void> ObjectOf(detail::Binding& binding, std::type_index requested, const BindingId* id);

    std::optional<int> TableOrder(const std::unordered_map<std::type_index, int> Container::*table,
                                  std::type_index type) const;
    void CollectHooks(const detail::Binding& binding, const std::shared_ptr<void>& object);
    template <class HookInterface, class Call>
    void RunPass(std::vector<HookCall<HookInterface>>& hooks, Call call, void (Container::*childPass)());

    struct ValidationWalk;
    void ValidateInto(ValidationWalk& walk) const;

    template <class T>
    static std::vector<std::shared_ptr<T>> Typed(std::vector<std::shared_ptr<void>> objects) {
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(objects.size());
        for (auto& object : objects) typed.push_back(std::static_pointer_cast<T>(std::move(object)));
        return typed;
    }

    Container* _parent = nullptr;
    Container* _root = this;
    std::vector<std::unique_ptr<Container>> _children;
    std::shared_ptr<SignalBus> _signalBus;

    std::vector<std::unique_ptr<detail::Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<detail::Binding*>> _byContract;
    std::unordered_map<std::type_index, int> _executionOrders;
    std::unordered_map<std::type_index, int> _initializeOrders;

    std::vector<Hooked> _hooked;
    std::unordered_set<const void*> _hookedObjects;
    std::vector<HookCall<ITickable>> _tickables;
    std::vector<HookCall<ILateTickable>> _lateTickables;
    std::vector<HookCall<IFixedTickable>> _fixedTickables;
    std::vector<HookCall<ILateFixedTickable>> _lateFixedTickables;
    std::vector<HookCall<IGuiRenderable>> _guiRenderables;

    std::vector<std::type_index> _initializeOrder;

    bool _started = false;
    bool _disposing = false;
    bool _disposed = false;
    int _framePasses = 0;  // on the root: frame passes running anywhere in the tree
};

}  // namespace tindrel::di

#include "platform/di/BindingBuilder.h"
