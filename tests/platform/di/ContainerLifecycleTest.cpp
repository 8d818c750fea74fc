/*
 * Checks the life of a Container: bindings are made, Start creates services and runs their
 * initialize hooks, frame passes call the tick hooks, and destruction runs the dispose hooks. Most
 * tests bind a Probe, which writes each hook call into a journal shared with the test, and then
 * compare the order of names. Containers form a tree, where passes run from parent to children and
 * teardown runs the other way. The journal is held by shared_ptr, so it can be read after the
 * container is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"

namespace tindrel::di {
namespace {

using Journal = std::shared_ptr<std::vector<std::string>>;

// Writes every hook call into a shared journal under its own name.
class Probe : public IInitializable, public ITickable, public ILateTickable, public IFixedTickable,
              public IDisposeHook, public ILateDisposeHook {
public:
    using Deps = Inject<Arg<std::string>, Arg<Journal>>;
    // Creation is recorded as well, so a test can see when the container builds the service.
    Probe(std::string name, Journal journal) : _name(std::move(name)), _journal(std::move(journal)) {
        Write("new");
    }
    void Initialize() override { Write("init"); }
    void Tick() override { Write("tick"); }
    void LateTick() override { Write("late"); }
    void FixedTick() override { Write("fixed"); }
    void Dispose() override { Write("dispose"); }
    void LateDispose() override { Write("latedispose"); }

private:
    // Only relies on this form: the hook word, one space, then the name.
    void Write(const std::string& what) { _journal->push_back(what + " " + _name); }
    std::string _name;
    Journal _journal;
};

std::vector<std::string> Only(const Journal& journal, const std::string& what) {
    std::vector<std::string> names;
    for (const auto& line : *journal) {
        // The space in the prefix matters: "late " matches "late a" but not "latedispose a".
        if (line.rfind(what + " ", 0) == 0) names.push_back(line.substr(what.size() + 1));
    }
    return names;
}

struct Order {
    // Not explicit, so the case tables can write an entry as a braced list such as {"a", 10}. An
    // order left empty means the builder call is skipped, which differs from passing a number.
    Order(const char* n, std::optional<int> a = std::nullopt, std::optional<int> i = std::nullopt)
        : name(n), all(a), initialize(i) {}
    std::string name;
    std::optional<int> all;         // WithExecutionOrder: every hook
    std::optional<int> initialize;  // WithInitializeOrder: the initialize hook only
};

TEST(ContainerLifecycleTest, HooksRunInAscendingExecutionOrderWithTiesInBindingOrder) {
    struct Case {
        const char* title;
        std::vector<Order> bindings;
        std::vector<std::string> initialize;
        std::vector<std::string> others;  // tick, late tick, fixed tick and dispose
    };
    // A binding without an order counts as 0. In "both kinds", initialize uses 20, 1 and -10 for
    // a, b and c, giving c, b, a, while the other hooks use -5, 1 and 0, giving a, c, b. An
    // initialize order thus replaces the general one for that hook alone.
    const std::vector<Case> cases = {
        {"no orders", {{"a"}, {"b"}, {"c"}}, {"a", "b", "c"}, {"a", "b", "c"}},
        {"negative first", {{"a", 10}, {"b", -100}, {"c"}}, {"b", "c", "a"}, {"b", "c", "a"}},
        {"ties keep binding order", {{"a", 5}, {"b", -1}, {"c", 5}, {"d", -1}, {"e"}},
         {"b", "d", "e", "a", "c"}, {"b", "d", "e", "a", "c"}},
        {"initialize order only", {{"a", std::nullopt, 10}, {"b"}, {"c", std::nullopt, -1}},
         {"c", "b", "a"}, {"a", "b", "c"}},
        {"both kinds", {{"a", -5, 20}, {"b", 1}, {"c", 0, -10}}, {"c", "b", "a"}, {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto journal = std::make_shared<std::vector<std::string>>();
        {
            // The inner block destroys the container before the checks, which is what runs the
            // dispose hooks. Within one container they follow the same ascending order as the
            // others, not the reverse.
            Container container;
            for (const auto& binding : c.bindings) {
                auto builder = container.Bind<Probe>().WithArguments(binding.name, journal);
                if (binding.all) builder.WithExecutionOrder(*binding.all);
                if (binding.initialize) builder.WithInitializeOrder(*binding.initialize);
            }
            container.Start();
            container.Tick();
            container.LateTick();
            container.FixedTick();
        }
        EXPECT_EQ(Only(journal, "init"), c.initialize);
        EXPECT_EQ(Only(journal, "tick"), c.others);
        EXPECT_EQ(Only(journal, "late"), c.others);
        EXPECT_EQ(Only(journal, "fixed"), c.others);
        EXPECT_EQ(Only(journal, "dispose"), c.others);
        EXPECT_EQ(Only(journal, "latedispose"), c.others);
    }
}

// Each number makes a separate class, since the order tables are keyed by class. Behaviour,
// constructor and Deps all come from Probe.
template <int N>
class Numbered : public Probe {
public:
    using Probe::Probe;
};

TEST(ContainerLifecycleTest, AnInstallerLevelTableOrdersClassesWhoseBindingGivesNoOrder) {
    auto journal = std::make_shared<std::vector<std::string>>();
    Container project;
    project.BindExecutionOrder<Numbered<1>>(50);
    project.BindInitializeExecutionOrder<Numbered<2>>(-50);
    Container& scene = project.CreateChild();
    // This entry would put "three" first; it ends up last because its own binding says 100.
    scene.BindExecutionOrder<Numbered<3>>(-10);
    scene.Bind<Numbered<1>>().WithArguments(std::string("one"), journal);  // table of the parent applies
    scene.Bind<Numbered<2>>().WithArguments(std::string("two"), journal);
    scene.Bind<Numbered<3>>().WithArguments(std::string("three"), journal).WithExecutionOrder(100);  // binding wins
    scene.Bind<Probe>().WithArguments(std::string("plain"), journal);
    scene.Start();
    scene.Tick();

    // The orders for initialize are -50, 0, 50 and 100.
    EXPECT_EQ(Only(journal, "init"), (std::vector<std::string>{"two", "plain", "one", "three"}));
    // The -50 applies to initialize only. Here "two" and "plain" tie at 0, and "two" comes first
    // because it was bound first.
    EXPECT_EQ(Only(journal, "tick"), (std::vector<std::string>{"two", "plain", "one", "three"}));
}

TEST(ContainerLifecycleTest, StartCreatesEagerAndHookedServicesOnlyAndLazyOnesOnDemand) {
    struct Counted {
        // Counts constructions in the variable that the factory passes in.
        explicit Counted(int& count) { ++count; }
    };
    int eager = 0, lazy = 0;
    auto journal = std::make_shared<std::vector<std::string>>();
    Container container;
    // The ids keep two bindings of one type apart; only this one is marked to be created at Start.
    container.Bind<Counted>().WithId(1).FromMethod([&] { return std::make_shared<Counted>(eager); }).NonLazy();
    container.Bind<Counted>().WithId(2).FromMethod([&] { return std::make_shared<Counted>(lazy); });
    container.Bind<Probe>().WithArguments(std::string("hooked"), journal);

    // Binding alone creates nothing.
    EXPECT_TRUE(journal->empty());
    container.Start();
    EXPECT_EQ(eager, 1);
    EXPECT_EQ(lazy, 0);
    // The probe is not marked NonLazy, but its hooks are reason enough for Start to create it.
    EXPECT_EQ(*journal, (std::vector<std::string>{"new hooked", "init hooked"}));
    container.ResolveId<Counted>(2);
    EXPECT_EQ(lazy, 1);
    // Start closes the container to new bindings and can run only once.
    EXPECT_THROW(container.Bind<Counted>(), core::InvalidOperationException);
    EXPECT_THROW(container.Start(), core::InvalidOperationException);
}

TEST(ContainerLifecycleTest, ATransientBindingWithAHookIsRefused) {
    Container container;
    // The hook is noticed however the class becomes known: bound directly, named by To, or taken
    // from the factory's return type. Start is not called, so the refusal comes while binding.
    EXPECT_THROW(container.Bind<Probe>().AsTransient(), core::InvalidOperationException);
    EXPECT_THROW(container.Bind<IInitializable>().AsTransient().To<Probe>(), core::InvalidOperationException);
    EXPECT_THROW(container.Bind<ITickable>().AsTransient().FromMethod([] { return std::shared_ptr<Probe>(); }),
                 core::InvalidOperationException);
}

TEST(ContainerLifecycleTest, FramePassesRunTheParentThenChildrenInCreationOrderOnceStarted) {
    auto journal = std::make_shared<std::vector<std::string>>();
    Container project;
    project.Bind<Probe>().WithArguments(std::string("project"), journal);
    Container& menu = project.CreateChild();
    menu.Bind<Probe>().WithArguments(std::string("menu"), journal);
    Container& game = project.CreateChild();
    game.Bind<Probe>().WithArguments(std::string("game"), journal);

    // Starting a parent does not start its children; each one needs its own call.
    project.Start();
    game.Start();
    project.Tick();  // the menu is not started yet: it does not tick
    menu.Start();
    project.Tick();
    project.LateTick();

    // The first pass gives project and game, the second project, menu and game. The menu started
    // last but was created before the game, and creation order decides.
    EXPECT_EQ(Only(journal, "tick"), (std::vector<std::string>{"project", "game", "project", "menu", "game"}));
    EXPECT_EQ(Only(journal, "late"), (std::vector<std::string>{"project", "menu", "game"}));
}

TEST(ContainerLifecycleTest, DisposeTearsDownChildrenFirstLatestFirst) {
    auto journal = std::make_shared<std::vector<std::string>>();
    {
        Container project;
        project.Bind<Probe>().WithArguments(std::string("project"), journal);
        Container& menu = project.CreateChild();
        menu.Bind<Probe>().WithArguments(std::string("menu"), journal);
        Container& game = menu.CreateChild();
        game.Bind<Probe>().WithArguments(std::string("game"), journal);
        Container& load = project.CreateChild();
        load.Bind<Probe>().WithArguments(std::string("load"), journal);
        project.Start();
        menu.Start();
        game.Start();
        load.Start();
    }
    // The load scene is the project's latest child and goes first. The menu has to wait for its
    // own child, the game, and the project goes last.
    EXPECT_EQ(Only(journal, "dispose"), (std::vector<std::string>{"load", "game", "menu", "project"}));
}

TEST(ContainerLifecycleTest, AFailingFrameOrDisposeHookIsLoggedAndTheOthersStillRun) {
    // Bound ahead of the probe, so its hooks throw first and the probe's entries show that the
    // pass went on.
    class Faulty : public ITickable, public IDisposeHook {
    public:
        void Tick() override { throw std::runtime_error("tick failed"); }
        void Dispose() override { throw core::InvalidOperationException("[Faulty] dispose failed"); }
    };
    // Declared outside the block so that it still captures while the container is being destroyed.
    core::LogCapture capture;
    auto journal = std::make_shared<std::vector<std::string>>();
    {
        Container container;
        container.Bind<Faulty>();
        container.Bind<Probe>().WithArguments(std::string("after"), journal);
        container.Start();
        container.Tick();
    }
    EXPECT_EQ(Only(journal, "tick"), (std::vector<std::string>{"after"}));
    EXPECT_EQ(Only(journal, "dispose"), (std::vector<std::string>{"after"}));
    // The exception said only "tick failed"; the class name in brackets is added when it is
    // logged.
    EXPECT_TRUE(capture.Contains("[Faulty] tick failed"));
    EXPECT_TRUE(capture.Contains("[Faulty] dispose failed"));
    EXPECT_EQ(capture.Count(core::LogLevel::Error), 2u);
}

TEST(ContainerLifecycleTest, AFailingInitializeHookReachesTheCaller) {
    class Broken : public IInitializable {
    public:
        void Initialize() override { throw core::InvalidOperationException("[Broken] no start"); }
    };
    Container container;
    container.Bind<Broken>();
    // Unlike frame and dispose hooks, an initialize failure is not just logged: it leaves Start as
    // an exception.
    EXPECT_THROW(container.Start(), core::InvalidOperationException);
}

class AfterLoad : public IInitializeAfterGameLoad {
public:
    using Deps = Inject<Arg<std::string>>;
    // The name is public so that a test can tell listed services apart.
    explicit AfterLoad(std::string name) : Name(std::move(name)) {}
    void InitializeAfterLoad() override {}
    void Dispose() override {}
    std::string Name;
};

class IBonus {
public:
    virtual ~IBonus() = default;
};

// Joins the hook with an interface that knows nothing of it, for a service bound only as IBonus.
class BonusAfterLoad : public AfterLoad, public IBonus {
public:
    using AfterLoad::AfterLoad;
};

TEST(ContainerLifecycleTest, AfterGameLoadServicesListsThisContainersHookedServicesInBindingOrder) {
    Container project;
    project.Bind<AfterLoad>().WithId(1).WithArguments(std::string("bonus cat"));
    project.Bind<IBonus>().To<BonusAfterLoad>().WithArguments(std::string("offline"));  // found by its class
    project.Bind<AfterLoad>().WithId(3).WithArguments(std::string("currencies"));
    Container& scene = project.CreateChild();
    // Belongs to the child, so the project's list below must not contain it.
    scene.Bind<AfterLoad>().WithArguments(std::string("scene"));
    project.Start();

    std::vector<std::string> names;
    for (const auto& service : project.AfterGameLoadServices()) {
        // The list holds the hook interface; casting to a reference throws if a service is of
        // another class.
        names.push_back(dynamic_cast<AfterLoad&>(*service).Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"bonus cat", "offline", "currencies"}));
    // Asking twice gives the same instance, so listing does not create services anew.
    EXPECT_EQ(project.AfterGameLoadServices().front(), project.AfterGameLoadServices().front());
}

// --- scene teardown and the signal bus ----------------------------------------------

struct SignalAppFocus {
    bool IsFocus = false;
};
// Declared by the scene alone, to show that the declaration does not reach the project's bus.
struct SignalSceneOnly {};

class FocusListener : public IInitializable {
public:
    using Deps = Inject<SignalBus, Arg<std::shared_ptr<rx::CompositeDisposable>>, Arg<std::shared_ptr<int>>>;
    FocusListener(std::shared_ptr<SignalBus> bus, std::shared_ptr<rx::CompositeDisposable> keeper,
                  std::shared_ptr<int> heard)
        : _bus(std::move(bus)), _keeper(std::move(keeper)), _heard(std::move(heard)) {}
    // The subscription is handed to an object that outlives the scene, as a leak would.
    void Initialize() override {
        // The handler copies the shared counter and does not use the listener itself, so a
        // subscription that survived the scene would still count and be noticed.
        _keeper->Add(_bus->Subscribe<SignalAppFocus>([heard = _heard] { ++*heard; }));
    }

private:
    std::shared_ptr<SignalBus> _bus;
    std::shared_ptr<rx::CompositeDisposable> _keeper;
    std::shared_ptr<int> _heard;
};

TEST(ContainerLifecycleTest, DestroyingASceneEndsItsSubscriptionsOnTheProjectBus) {
    Container project;
    project.DeclareSignal<SignalAppFocus>();
    project.Start();
    auto keeper = std::make_shared<rx::CompositeDisposable>();
    auto heard = std::make_shared<int>(0);

    Container& scene = project.CreateChild();
    scene.Bind<FocusListener>().WithArguments(keeper, heard);
    scene.DeclareSignal<SignalSceneOnly>();
    scene.Start();
    // The listener took its bus from the scene, yet a signal fired on the project's bus reaches
    // it.
    project.Bus().Fire(SignalAppFocus{true});
    EXPECT_EQ(*heard, 1);

    project.DestroyChild(scene);
    EXPECT_EQ(project.ChildCount(), 0u);
    project.Bus().Fire(SignalAppFocus{false});
    // The keeper still holds the subscription, so it was the scene's destruction that ended it;
    // otherwise this would be 2.
    EXPECT_EQ(*heard, 1);
    EXPECT_FALSE(project.Bus().IsDeclared<SignalSceneOnly>());
}

// Asks for the destruction of the very container whose tick hook is running.
class Unloader : public ITickable {
public:
    using Deps = Inject<Container>;
    explicit Unloader(Container& scene) : _scene(scene) {}
    void Tick() override { _scene.Parent()->DestroyChild(_scene); }

private:
    Container& _scene;
};

TEST(ContainerLifecycleTest, AContainerCannotBeDestroyedFromItsOwnFramePass) {
    core::LogCapture capture;
    Container project;
    Container& scene = project.CreateChild();
    scene.Bind<Unloader>();
    project.Start();
    scene.Start();
    project.Tick();
    EXPECT_EQ(project.ChildCount(), 1u);
    // The refusal is thrown inside the hook, so it is logged like any other frame failure and the
    // scene stays in place.
    EXPECT_TRUE(capture.Contains("cannot be destroyed while frame hooks run"));
    // Once the pass is over, the same call succeeds.
    project.DestroyChild(scene);
    EXPECT_EQ(project.ChildCount(), 0u);
}

}  // namespace
}  // namespace tindrel::di
