/*
 * Stores bindings, builds their objects on demand, starts them, drives their frame hooks and tears
 * them down. A single look-up goes from ResolveOne through FindNearest to ObjectOf, which runs in
 * the container that owns the binding and keeps a single object on the binding itself. Binding
 * ends when Start begins; Start builds the hooked and eager objects, sorts their hooks and
 * initializes them, and frame passes then run until Dispose. A counter on the root blocks teardown
 * anywhere in the tree during a pass. Validate walks the declared dependencies without building
 * anything.
 */
#include "platform/di/Container.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/ResolveException.h"
#include "platform/di/TypeName.h"

namespace tindrel::di {

namespace {

// The objects being built right now, outermost first. Thread-local so that a
// factory method that resolves through another container keeps one chain.
struct ChainLink {
    // The address identifies the link when cycles are sought; the type and id serve the messages.
    const detail::Binding* Binding;
    std::type_index Type;
    std::optional<BindingId> Id;
};

// ChainScope alone pushes and pops here, so the chain is empty again once the outermost build ends
// or fails.
thread_local std::vector<ChainLink> t_chain;

std::string Describe(std::type_index type, const std::optional<BindingId>& id) {
    std::string text = TypeName(type);
    if (id) text += " (id " + ToString(*id) + ")";
    return text;
}

// A null id means that none was asked for.
std::string Describe(std::type_index type, const BindingId* id) {
    return Describe(type, id ? std::optional<BindingId>(*id) : std::nullopt);
}

// A template because both the build chain and the validator's path are printed with it, for
// example "A -> B -> A".
template <class Links>
std::string ChainText(const Links& links, const std::string& last) {
    std::string text;
    for (const auto& link : links) text += Describe(link.Type, link.Id) + " -> ";
    return text + last;
}

// Keeps one binding on the chain while its object is built, and takes it off also when the build
// throws.
class ChainScope {
public:
    ChainScope(const detail::Binding& binding, std::type_index type, const BindingId* id) {
        for (const auto& link : t_chain) {
            // Compares bindings, not types, since one type may have several bindings. Throwing
            // before the push is right: the destructor does not run for a constructor that threw,
            // so nothing is popped.
            if (link.Binding == &binding) {
                throw ResolveException("[Container] Circular dependency: " + ChainText(t_chain, Describe(type, id)));
            }
        }
        t_chain.push_back({&binding, type, id ? std::optional<BindingId>(*id) : std::nullopt});
    }
    ~ChainScope() { t_chain.pop_back(); }
    // A copy would pop the chain twice.
    ChainScope(const ChainScope&) = delete;
    ChainScope& operator=(const ChainScope&) = delete;
};

// A look-up without an id matches only bindings without one, so a binding with an id is not found
// by type alone.
bool SameId(const std::optional<BindingId>& bound, const BindingId* wanted) {
    if (!wanted) return !bound.has_value();
    return bound.has_value() && *bound == *wanted;
}

// Hook failures carry their class tag when they come from the system's own code;
// otherwise the failing class is named.
void LogHookFailure(std::type_index type, std::string_view what) {
    if (!what.empty() && what.front() == '[') {
        core::Log::WriteLine(core::LogLevel::Error, what);
    } else {
        core::Log::Error(TypeName(type), what);
    }
}

// Stops a failing hook from keeping the hooks after it from running. The failure is logged, not
// passed on.
template <class Call>
void Guarded(std::type_index type, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        LogHookFailure(type, error.what());
    } catch (...) {
        LogHookFailure(type, "Unknown error");
    }
}

// A count and not a flag, because the passes of children nest inside their parent's. The
// destructor lowers it even when a pass throws.
struct FramePassScope {
    int& count;
    explicit FramePassScope(int& c) : count(c) { ++count; }
    ~FramePassScope() { --count; }
};

}  // namespace

// --- tree -----------------------------------------------------------------------

Container::Container() : Container(nullptr) {}

// A root is its own _root, so that pointer is never null. A child's bus is given the parent's bus,
// and since look-ups start locally, each container's objects get their own.
Container::Container(Container* parent)
    : _parent(parent),
      _root(parent ? parent->_root : this),
      _signalBus(std::make_shared<SignalBus>(parent ? parent->_signalBus.get() : nullptr)) {
    // Each container hands out its own bus, so subscriptions made by its objects
    // are recorded on it and end with it.
    Bind<SignalBus>().FromInstance(_signalBus);
}

Container::~Container() {
    try {
        Dispose();
    } catch (...) {
        // Dispose logs hook failures itself; nothing may escape a destructor.
    }
}

// Allowed before and after Start. The parent owns the child, and because it is held by pointer,
// adding siblings does not move it.
Container& Container::CreateChild() {
    if (_disposed || _disposing) throw core::InvalidOperationException("[Container] The container is disposed");
    _children.push_back(std::unique_ptr<Container>(new Container(this)));
    return *_children.back();
}

// Both refusals come before any teardown, so a refused call leaves the child as it was.
void Container::DestroyChild(Container& child) {
    auto found = std::find_if(_children.begin(), _children.end(),
                              [&](const std::unique_ptr<Container>& owned) { return owned.get() == &child; });
    if (found == _children.end()) {
        throw core::ArgumentException("[Container] The container is not a child of this one", "child");
    }
    // A pass walks _children and may be running inside this very child, so removing it now would
    // pull objects from under running calls.
    if (_root->_framePasses > 0) {
        throw core::InvalidOperationException("[Container] A container cannot be destroyed while frame hooks run");
    }
    // Disposed while still in the list, so its hooks run with the tree intact.
    child.Dispose();
    // Found again: a dispose hook may have created or destroyed siblings.
    std::erase_if(_children, [&](const std::unique_ptr<Container>& owned) { return owned.get() == &child; });
}

// --- composition ----------------------------------------------------------------

void Container::Install(Installer& installer) { installer.InstallBindings(*this); }

// Start builds the hook lists once, so a binding added later would never be started.
void Container::CheckOpen() const {
    if (_disposed || _disposing) throw core::InvalidOperationException("[Container] The container is disposed");
    if (_started) throw core::InvalidOperationException("[Container] Cannot bind after the container has started");
}

// Bindings are held by pointer, so the builder's reference and the pointers in _byContract stay
// valid as _bindings grows.
detail::Binding& Container::AddBinding(std::vector<std::type_index> contracts) {
    auto binding = std::make_unique<detail::Binding>();
    binding->Owner = this;
    binding->Index = _bindings.size();
    for (const auto& type : contracts) {
        // A contract named twice is listed once; otherwise one look-up would find the same binding
        // twice and call it ambiguous.
        if (binding->Find(type)) continue;
        // The caster stays null until the builder sets an implementation.
        binding->Contracts.push_back({type, nullptr});
        _byContract[type].push_back(binding.get());
    }
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

// Drops the contract from this container's bindings whatever their id, and leaves the parents
// alone. A binding with other contracts can still be reached through those.
void Container::RemoveContract(std::type_index contract) {
    auto found = _byContract.find(contract);
    if (found == _byContract.end()) return;
    for (detail::Binding* binding : found->second) {
        std::erase_if(binding->Contracts, [&](const detail::Contract& c) { return c.Type == contract; });
        // Nothing can reach it any more: it is no longer made or started either.
        if (binding->Contracts.empty()) binding->Removed = true;
    }
    _byContract.erase(found);
}

// --- look-up --------------------------------------------------------------------

std::vector<detail::Binding*> Container::FindLocal(std::type_index type, const BindingId* id) const {
    std::vector<detail::Binding*> matches;
    auto found = _byContract.find(type);
    if (found == _byContract.end()) return matches;
    // Matches keep the order in which they were bound.
    for (detail::Binding* binding : found->second) {
        if (SameId(binding->Id, id)) matches.push_back(binding);
    }
    return matches;
}

// The first container with a match hides everything above it, so a child's binding overrides its
// parent's. Several matches at that level are all returned, for the caller to judge.
std::vector<detail::Binding*> Container::FindNearest(std::type_index type, const BindingId* id) const {
    for (const Container* container = this; container != nullptr; container = container->_parent) {
        auto matches = container->FindLocal(type, id);
        if (!matches.empty()) return matches;
    }
    return {};
}

// type chooses the binding and as chooses the contract the result is cast to. A missing binding
// gives null when not required, but two matches throw in either case.
std::shared_ptr<void> Container::ResolveOne(std::type_index type, const BindingId* id, std::type_index as,
                                            bool required) {
    if (_disposed) throw core::InvalidOperationException("[Container] The container is disposed");
    auto matches = FindNearest(type, id);
    if (matches.empty()) {
        if (!required) return nullptr;
        std::string message = "[Container] Unable to resolve " + Describe(type, id);
        if (!t_chain.empty()) message += ": " + ChainText(t_chain, Describe(type, id));
        throw ResolveException(message);
    }
    if (matches.size() > 1) {
        throw ResolveException("[Container] Found " + std::to_string(matches.size()) + " bindings of " +
                               Describe(type, id) + " where one is needed: " + ChainText(t_chain, Describe(type, id)));
    }
    detail::Binding& binding = *matches.front();
    // Built by the owner, not by the asking container, so a parent's single is shared by all
    // children and does not depend on which one asked first.
    auto object = binding.Owner->ObjectOf(binding, type, id);
    const detail::Contract* contract = binding.Find(as);
    if (!contract) {
        throw ResolveException("[Container] " + Describe(type, id) + " is not bound as " + TypeName(as));
    }
    // The stored pointer refers to the implementation. The cast moves it to the contract, whose
    // address can differ under multiple inheritance.
    return contract->Cast(object);
}

// Collects bindings without an id, from the root down to this container, or from this one alone
// when localOnly is set. No match gives an empty list, not an error.
std::vector<std::shared_ptr<void>> Container::ResolveMany(std::type_index type, bool localOnly) {
    if (_disposed) throw core::InvalidOperationException("[Container] The container is disposed");
    std::vector<Container*> chain;
    for (Container* container = this; container != nullptr; container = localOnly ? nullptr : container->_parent) {
        chain.push_back(container);
    }
    std::vector<std::shared_ptr<void>> objects;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (detail::Binding* binding : (*it)->FindLocal(type, nullptr)) {
            objects.push_back((*it)->Instantiate(*binding, type, nullptr));
        }
    }
    return objects;
}

// ResolveMany passes the type it found the binding under, so Find does not return null there.
std::shared_ptr<void> Container::Instantiate(detail::Binding& binding, std::type_index requested,
                                             const BindingId* id) {
    auto object = ObjectOf(binding, requested, id);
    return binding.Find(requested)->Cast(object);
}

std::shared_ptr<void> Container::ObjectOf(detail::Binding& binding, std::type_index requested, const BindingId* id) {
    // Comes before the disposal test on purpose: dispose hooks can still reach singles that exist,
    // while building new objects is refused.
    if (binding.Instance) return binding.Instance;
    if (_disposed || _disposing) throw core::InvalidOperationException("[Container] The container is disposed");
    // Opened only for a real build, so reaching a finished single again does not count as a cycle.
    ChainScope scope(binding, requested, id);
    std::shared_ptr<void> object;
    switch (binding.Source) {
        case detail::Provider::Type:
            object = binding.Create(binding);
            break;
        case detail::Provider::Method:
            object = binding.Method(*this);
            break;
        // An instance binding has already returned above; a binding without an implementation
        // falls through to the error below.
        case detail::Provider::Instance:
        case detail::Provider::None:
            break;
    }
    if (!object) {
        const std::string what = binding.Source == detail::Provider::None ? " has no implementation"
                                                                          : " produced no object";
        // The last link is this binding itself. It is left off the copied chain because its
        // description is added at the end.
        throw ResolveException("[Container] Binding of " + Describe(requested, id) + what + ": " +
                               ChainText(std::vector<ChainLink>(t_chain.begin(), t_chain.end() - 1),
                                         Describe(requested, id)));
    }
    // Stored only after success, so a failed build is tried again at the next look-up. A transient
    // object is not kept.
    if (binding.Lifetime == detail::Scope::Single) binding.Instance = object;
    return object;
}

// --- lifecycle ------------------------------------------------------------------

std::optional<int> Container::TableOrder(const std::unordered_map<std::type_index, int> Container::*table,
                                         std::type_index type) const {
    // The nearest container with an entry wins. table names the member to read, so the same walk
    // serves both order tables.
    for (const Container* container = this; container != nullptr; container = container->_parent) {
        const auto& orders = container->*table;
        auto found = orders.find(type);
        if (found != orders.end()) return found->second;
    }
    return std::nullopt;
}

// The order comes from the binding, else from the table, else 0. For initialize, the binding's own
// initialize order wins, then its execution order, then the initialize table, then the general
// order. With table entries of 3 for execution and 1 for initialize, the object initializes at 1
// and ticks at 3; WithExecutionOrder(5) makes both 5.
void Container::CollectHooks(const detail::Binding& binding, const std::shared_ptr<void>& object) {
    // One object bound twice still gets each hook once.
    if (!_hookedObjects.insert(object.get()).second) return;
    const std::optional<int> tableOrder = TableOrder(&Container::_executionOrders, binding.ImplType);
    const int order = binding.ExecutionOrder.value_or(tableOrder.value_or(0));
    int initializeOrder = order;
    if (binding.InitializeOrder) {
        initializeOrder = *binding.InitializeOrder;
    } else if (!binding.ExecutionOrder) {
        initializeOrder = TableOrder(&Container::_initializeOrders, binding.ImplType).value_or(order);
    }
    _hooked.push_back({&binding, binding.MakeHooks(object), initializeOrder, order});
}

void Container::Start() {
    if (_disposed || _disposing) throw core::InvalidOperationException("[Container] The container is disposed");
    if (_started) throw core::InvalidOperationException("[Container] The container is already started");
    // Checked before anything is built, so this failure leaves the container open for binding.
    for (const auto& binding : _bindings) {
        if (!binding->Removed && binding->Source == detail::Provider::None) {
            // front() is valid because a binding that lost all its contracts is marked Removed.
            throw ResolveException("[Container] Binding of " + Describe(binding->Contracts.front().Type, binding->Id) +
                                   " has no implementation");
        }
    }
    // Set before the first object is built, so constructors and factories can no longer bind here.
    // It stays set if a later step fails, and a second Start is refused.
    _started = true;

    for (size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        // Other bindings wait for their first look-up. A dependency bound later is still built in
        // time, because building an object asks for it.
        if (binding.Removed || !(binding.NonLazy || binding.Hooks != 0)) continue;
        auto object = ObjectOf(binding, binding.Contracts.front().Type, nullptr);
        if (binding.Hooks != 0) CollectHooks(binding, object);
    }

    // _hooked is in binding order; stable sorts keep it among equal orders.
    std::vector<const Hooked*> byOrder;
    // _hooked is complete by now, so pointers to its entries stay valid.
    for (const auto& hooked : _hooked) byOrder.push_back(&hooked);
    std::stable_sort(byOrder.begin(), byOrder.end(), [](const Hooked* a, const Hooked* b) { return a->Order < b->Order; });
    for (const Hooked* hooked : byOrder) {
        // Sorting once and then splitting by kind gives all frame lists the same relative order.
        // Lower orders run first.
        const auto& refs = hooked->Refs;
        const std::type_index type = hooked->Binding->ImplType;
        if (refs.Tickable) _tickables.push_back({refs.Tickable, type});
        if (refs.LateTickable) _lateTickables.push_back({refs.LateTickable, type});
        if (refs.FixedTickable) _fixedTickables.push_back({refs.FixedTickable, type});
        if (refs.LateFixedTickable) _lateFixedTickables.push_back({refs.LateFixedTickable, type});
        if (refs.GuiRenderable) _guiRenderables.push_back({refs.GuiRenderable, type});
    }

    std::vector<const Hooked*> byInitializeOrder;
    for (const auto& hooked : _hooked) {
        if (hooked.Refs.Initializable) byInitializeOrder.push_back(&hooked);
    }
    std::stable_sort(byInitializeOrder.begin(), byInitializeOrder.end(),
                     [](const Hooked* a, const Hooked* b) { return a->InitializeOrder < b->InitializeOrder; });
    // A failure here is a start-up failure: it reaches the caller.
    for (const Hooked* hooked : byInitializeOrder) {
        // Recorded before the call, so when Initialize throws, the failing class is the last
        // entry.
        _initializeOrder.push_back(hooked->Binding->ImplType);
        hooked->Refs.Initializable->Initialize();
    }
}

// Runs this container's hooks and then the same pass in each child, in order of creation. A
// container that has not started skips its own hooks but still visits its children. The children
// are walked by index because a hook may add one during the pass, which can move the list's
// storage.
template <class HookInterface, class Call>
void Container::RunPass(std::vector<HookCall<HookInterface>>& hooks, Call call, void (Container::*childPass)()) {
    // The root's counter is used so that a hook cannot tear down any container of the tree, not
    // just its own.
    FramePassScope scope(_root->_framePasses);
    if (_started && !_disposed && !_disposing) {
        for (size_t i = 0; i < hooks.size(); ++i) {
            HookInterface& hook = *hooks[i].Hook;
            // Each hook is guarded on its own, so one failure costs neither the other hooks nor
            // the children their turn.
            Guarded(hooks[i].Type, [&] { call(hook); });
        }
    }
    // Children made during the pass (not started yet) are skipped by their own check.
    for (size_t i = 0; i < _children.size(); ++i) (_children[i].get()->*childPass)();
}

void Container::Tick() {
    // The method passes itself as the child pass, which carries the call down the whole tree.
    RunPass(_tickables, [](ITickable& hook) { hook.Tick(); }, &Container::Tick);
}

void Container::LateTick() {
    RunPass(_lateTickables, [](ILateTickable& hook) { hook.LateTick(); }, &Container::LateTick);
}

void Container::FixedTick() {
    RunPass(_fixedTickables, [](IFixedTickable& hook) { hook.FixedTick(); }, &Container::FixedTick);
}

void Container::LateFixedTick() {
    RunPass(_lateFixedTickables, [](ILateFixedTickable& hook) { hook.LateFixed(); }, &Container::LateFixedTick);
}

void Container::GuiRender() {
    RunPass(_guiRenderables, [](IGuiRenderable& hook) { hook.GuiRender(); }, &Container::GuiRender);
}

// Builds the objects that are still missing and returns them in binding order, each once. It
// covers this container and not its children, and leaves calling the hook to the caller. It does
// not require Start.
std::vector<std::shared_ptr<IInitializeAfterGameLoad>> Container::AfterGameLoadServices() {
    if (_disposed) throw core::InvalidOperationException("[Container] The container is disposed");
    std::vector<std::shared_ptr<IInitializeAfterGameLoad>> services;
    std::unordered_set<const void*> seen;
    for (size_t i = 0; i < _bindings.size(); ++i) {
        detail::Binding& binding = *_bindings[i];
        if (binding.Removed || !(binding.Hooks & detail::AfterGameLoadHook)) continue;
        auto object = ObjectOf(binding, binding.Contracts.front().Type, nullptr);
        if (seen.insert(object.get()).second) services.push_back(binding.MakeHooks(object).AfterGameLoad);
    }
    return services;
}

// A repeated or nested call does nothing. The refusal during a pass comes before any change, so
// the call can be made again afterwards.
void Container::Dispose() {
    if (_disposed || _disposing) return;
    if (_root->_framePasses > 0) {
        throw core::InvalidOperationException("[Container] A container cannot be disposed while frame hooks run");
    }
    // From here on, new bindings, children and objects are refused.
    _disposing = true;

    // The latest scene goes first; each child runs its whole teardown before us.
    while (!_children.empty()) {
        // Taken out of the list before its hooks run, because one of them may destroy a sibling
        // and change the list.
        std::unique_ptr<Container> child = std::move(_children.back());
        _children.pop_back();
        child->Dispose();
    }

    // Dispose follows the same ascending order as the frame hooks, not its reverse. Objects whose
    // Initialize never ran because an earlier one failed are included.
    std::vector<const Hooked*> byOrder;
    for (const auto& hooked : _hooked) byOrder.push_back(&hooked);
    std::stable_sort(byOrder.begin(), byOrder.end(), [](const Hooked* a, const Hooked* b) { return a->Order < b->Order; });
    for (const Hooked* hooked : byOrder) {
        if (hooked->Refs.Disposable) {
            Guarded(hooked->Binding->ImplType, [&] { hooked->Refs.Disposable->Dispose(); });
        }
    }
    // A second round, so LateDispose can count on every Dispose of this container having been
    // called.
    for (const Hooked* hooked : byOrder) {
        if (hooked->Refs.LateDisposable) {
            Guarded(hooked->Binding->ImplType, [&] { hooked->Refs.LateDisposable->LateDispose(); });
        }
    }

    // The bus ends after the hooks, which may still use it.
    _signalBus->Dispose();

    // The hook lists are emptied before the objects are released, so no entry outlives its object
    // or keeps it alive.
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    _lateFixedTickables.clear();
    _guiRenderables.clear();
    _hooked.clear();
    _hookedObjects.clear();
    // Latest bindings first, so an object goes before what it was built from.
    for (auto it = _bindings.rbegin(); it != _bindings.rend(); ++it) (*it)->Instance.reset();
    // This index points into _bindings, so it is cleared first.
    _byContract.clear();
    _bindings.clear();

    // Set last, because look-ups of existing singles are allowed until now.
    _disposing = false;
    _disposed = true;
}

// --- validation -----------------------------------------------------------------

struct Container::ValidationWalk {
    // One binding on the way down, with the type and id it was asked for by.
    struct Step {
        const detail::Binding* Binding;
        std::type_index Type;
        std::optional<BindingId> Id;
    };
    // Problems are gathered, not thrown, so one run reports them all.
    std::vector<std::string> Errors;
    // Bindings already walked to the end. A shared dependency is checked once, and its errors show
    // the path that reached it first.
    std::unordered_set<const detail::Binding*> Done;
    std::vector<Step> Path;

    void Error(std::string text) {
        if (std::find(Errors.begin(), Errors.end(), text) == Errors.end()) Errors.push_back(std::move(text));
    }

    // Goes depth first through the declared Deps. Factory methods are not called, so what they
    // resolve for themselves is not checked.
    void Visit(const detail::Binding& binding, std::type_index type, const std::optional<BindingId>& id) {
        for (const auto& step : Path) {
            // Meeting a binding that is still on the path closes a cycle; returning here also ends
            // the recursion.
            if (step.Binding == &binding) {
                Error("Circular dependency: " + ChainText(Path, Describe(type, id)));
                return;
            }
        }
        if (Done.contains(&binding)) return;
        Path.push_back({&binding, type, id});
        if (binding.Source == detail::Provider::None) {
            Error("Binding of " + Describe(type, id) + " has no implementation");
        }
        // Each argument serves one dependency, so two Arg<int> entries need two int arguments,
        // given out in order.
        std::vector<bool> usedArguments(binding.Arguments.size(), false);
        for (const auto& dep : binding.Deps) {
            const BindingId* depId = dep.Id ? &*dep.Id : nullptr;
            switch (dep.Kind) {
                case detail::DepKind::One: {
                    // Searches from the owner, as a real build does. A parent's binding therefore
                    // cannot be satisfied by a child's.
                    auto matches = binding.Owner->FindNearest(dep.Type, depId);
                    if (matches.empty()) {
                        Error("Unable to resolve " + Describe(dep.Type, dep.Id) + ": " +
                              ChainText(Path, Describe(dep.Type, dep.Id)));
                    } else if (matches.size() > 1) {
                        Error("Found " + std::to_string(matches.size()) + " bindings of " + Describe(dep.Type, dep.Id) +
                              " where one is needed: " + ChainText(Path, Describe(dep.Type, dep.Id)));
                    } else {
                        Visit(*matches.front(), dep.Type, dep.Id);
                    }
                    break;
                }
                case detail::DepKind::All:
                case detail::DepKind::AllLocal: {
                    std::vector<const Container*> chain;
                    for (const Container* c = binding.Owner; c != nullptr;
                         c = dep.Kind == detail::DepKind::AllLocal ? nullptr : c->_parent) {
                        chain.push_back(c);
                    }
                    // Finding nothing is no error here, since a list may be empty.
                    for (const Container* c : chain) {
                        for (const detail::Binding* match : c->FindLocal(dep.Type, nullptr)) {
                            Visit(*match, dep.Type, std::nullopt);
                        }
                    }
                    break;
                }
                case detail::DepKind::Arg: {
                    bool found = false;
                    for (size_t i = 0; i < binding.Arguments.size() && !found; ++i) {
                        // The types must be identical: an int argument does not serve a dependency
                        // on long.
                        if (!usedArguments[i] && std::type_index(binding.Arguments[i].type()) == dep.Type) {
                            usedArguments[i] = found = true;
                        }
                    }
                    if (!found) {
                        Error(TypeName(binding.ImplType) + " needs an argument of type " + TypeName(dep.Type) +
                              " that its binding does not give");
                    }
                    break;
                }
                case detail::DepKind::Owner:
                    break;
            }
        }
        // Leftover arguments are an error only for constructed classes. Other sources have no Deps
        // to claim them, so all of theirs would be reported.
        if (binding.Source == detail::Provider::Type) {
            for (size_t i = 0; i < usedArguments.size(); ++i) {
                if (!usedArguments[i]) {
                    Error(TypeName(binding.ImplType) + " takes no argument of type " +
                          TypeName(binding.Arguments[i].type()));
                }
            }
        }
        // Leaves the path before being marked as done, so a second route to this binding is not
        // mistaken for a cycle.
        Path.pop_back();
        Done.insert(&binding);
    }
};

// Children share the walk, so parent bindings they depend on are not checked again.
void Container::ValidateInto(ValidationWalk& walk) const {
    for (const auto& binding : _bindings) {
        if (binding->Removed) continue;
        walk.Visit(*binding, binding->Contracts.front().Type, binding->Id);
    }
    for (const auto& child : _children) child->ValidateInto(walk);
}

// Reads the bindings without creating or changing objects, so it can run before Start.
void Container::Validate() const {
    ValidationWalk walk;
    ValidateInto(walk);
    if (!walk.Errors.empty()) throw ValidationException(std::move(walk.Errors));
}

}  // namespace tindrel::di
