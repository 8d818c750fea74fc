/*
 * Drives a container through its public calls and checks which objects, ids, orders and error
 * texts come back. A test binds small weapon, armour and hero types, resolves them, then compares
 * names when the question is which class answered, or pointers when it is which object did.
 * Classes with dependencies declare them in a Deps type list, and the container builds their
 * constructor arguments from it. Parent and child containers show how look-ups climb the chain,
 * and the last group pins down the messages for failed look-ups, cycles and incomplete bindings.
 */
#include "platform/di/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/di/ResolveException.h"

namespace tindrel::di {
namespace {

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual std::string Name() const = 0;
};

// Has no name to compare, so tests check it by address or cast it back to Kit. The virtual
// destructor makes it polymorphic, which that dynamic_cast requires.
class IArmour {
public:
    virtual ~IArmour() = default;
};

class Sword : public IWeapon {
public:
    std::string Name() const override { return "sword"; }
};

class Bow : public IWeapon {
public:
    std::string Name() const override { return "bow"; }
};

// Two interfaces ahead of a second base, so the interface pointers differ from the object's.
class Kit : public IArmour, public IWeapon {
public:
    using Interfaces = Types<IArmour, IWeapon>;
    std::string Name() const override { return "kit"; }
};

// The numbers matter: Left is 1, and a test finds the same binding with the plain integer 1.
enum class ESlot { Left = 1, Right = 2 };

// The entries of Deps stand in the order of the constructor's parameters: two weapons picked by
// id, a list, then the bus. Changing one order means changing the other.
class Hero {
public:
    using Deps = Inject<WithId<IWeapon, ESlot::Left>, WithId<IWeapon, "spare">, All<IWeapon>, SignalBus>;
    Hero(std::shared_ptr<IWeapon> left, std::shared_ptr<IWeapon> spare, std::vector<std::shared_ptr<IWeapon>> all,
         std::shared_ptr<SignalBus> bus)
        : Left(std::move(left)), Spare(std::move(spare)), AllWeapons(std::move(all)), Bus(std::move(bus)) {}
    std::shared_ptr<IWeapon> Left, Spare;
    std::vector<std::shared_ptr<IWeapon>> AllWeapons;
    std::shared_ptr<SignalBus> Bus;
};

// Keeps the order of the list, so one comparison checks both which weapons came back and in what
// sequence. The pointers must not be null.
std::vector<std::string> Names(const std::vector<std::shared_ptr<IWeapon>>& weapons) {
    std::vector<std::string> names;
    for (const auto& weapon : weapons) names.push_back(weapon->Name());
    return names;
}

// Turns a failure into text that can be compared. When nothing is thrown the fixed text comes
// back, so a test expecting an error fails on the comparison. Something thrown that is not a
// std::exception passes through.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ContainerResolveTest, SingleSharesOneObjectAndTransientMakesOnePerLookUp) {
    Container container;
    // No lifetime is named, and the checks below show that such a binding shares one object.
    container.Bind<IWeapon>().To<Sword>();
    container.Bind<Bow>().AsTransient();

    EXPECT_EQ(container.Resolve<IWeapon>(), container.Resolve<IWeapon>());
    // Both pointers are alive during the comparison, so a reused address cannot make two objects
    // look like one.
    EXPECT_NE(container.Resolve<Bow>(), container.Resolve<Bow>());
    // A type without a binding gives null here, where Resolve would throw.
    EXPECT_EQ(container.TryResolve<IArmour>(), nullptr);
}

TEST(ContainerResolveTest, AnInterfaceListSharesOneInstance) {
    Container container;
    container.Bind<IArmour, IWeapon, Kit>().To<Kit>();
    // The id keeps this second IWeapon binding out of the plain look-up below, which would
    // otherwise find two candidates.
    container.Bind<IWeapon>().WithId(ESlot::Left).FromMethod([] { return std::make_shared<Sword>(); });

    auto kit = container.Resolve<Kit>();
    // The cast moves the Kit pointer to its base part before comparing. The container must make
    // the same adjustment for each interface, since the bases lie at different addresses.
    EXPECT_EQ(container.Resolve<IArmour>().get(), static_cast<IArmour*>(kit.get()));
    EXPECT_EQ(container.Resolve<IWeapon>().get(), static_cast<IWeapon*>(kit.get()));
}

TEST(ContainerResolveTest, BindInterfacesReadsTheListTheClassDeclares) {
    Container container;
    container.BindInterfacesTo<Kit>();
    // The two interface pointers have unrelated types, so both are cast back to the whole Kit to
    // show that they belong to one object.
    EXPECT_EQ(dynamic_cast<Kit*>(container.Resolve<IArmour>().get()),
              dynamic_cast<Kit*>(container.Resolve<IWeapon>().get()));
    // Kit itself was not made a key, only the interfaces in its list; the AndSelf form below adds
    // it.
    EXPECT_EQ(container.TryResolve<Kit>(), nullptr);

    Container withSelf;
    withSelf.BindInterfacesAndSelfTo<Kit>();
    EXPECT_EQ(withSelf.Resolve<Kit>().get(), dynamic_cast<Kit*>(withSelf.Resolve<IWeapon>().get()));
}

TEST(ContainerResolveTest, IdsSelectBindingsAndDependenciesNameThemInTheirTypeList) {
    Container container;
    container.Bind<IWeapon>().To<Sword>();
    container.Bind<IWeapon>().To<Bow>().WithId(ESlot::Left);
    container.Bind<IWeapon>().To<Kit>().WithId("spare");
    container.Bind<Hero>();

    EXPECT_EQ(container.ResolveId<IWeapon>(ESlot::Left)->Name(), "bow");
    EXPECT_EQ(container.ResolveId<IWeapon>(1)->Name(), "bow");  // an enum id is its number
    EXPECT_EQ(container.ResolveId<IWeapon>(std::string("spare"))->Name(), "kit");
    EXPECT_EQ(container.Resolve<IWeapon>()->Name(), "sword");  // no id: only the binding without one
    EXPECT_THROW(container.ResolveId<IWeapon>(ESlot::Right), ResolveException);

    auto hero = container.Resolve<Hero>();
    EXPECT_EQ(hero->Left->Name(), "bow");
    EXPECT_EQ(hero->Spare->Name(), "kit");
    // An All entry without an id gathers only bindings without one: three weapons are bound, but
    // the bow and the kit carry ids, leaving the sword.
    EXPECT_EQ(Names(hero->AllWeapons), (std::vector<std::string>{"sword"}));
    // The test never binds a SignalBus; the container supplies its own.
    EXPECT_EQ(hero->Bus.get(), &container.Bus());
}

TEST(ContainerResolveTest, ResolveAllWalksTheChainRootFirstAndTheLocalFormStaysHome) {
    Container project;
    project.Bind<IWeapon>().To<Sword>();
    project.Bind<IWeapon>().To<Bow>();
    Container& scene = project.CreateChild();
    scene.Bind<IWeapon>().To<Kit>();

    // The parent's two weapons come first in binding order, then the child's. The parent's own
    // list, checked below, does not include the child's kit.
    EXPECT_EQ(Names(scene.ResolveAll<IWeapon>()), (std::vector<std::string>{"sword", "bow", "kit"}));
    EXPECT_EQ(Names(scene.ResolveAllLocal<IWeapon>()), (std::vector<std::string>{"kit"}));
    EXPECT_EQ(Names(project.ResolveAll<IWeapon>()), (std::vector<std::string>{"sword", "bow"}));
    // Asking for all of an unbound type gives an empty list, not an error.
    EXPECT_TRUE(scene.ResolveAllLocal<IArmour>().empty());
}

TEST(ContainerResolveTest, TheNearestContainerAnswersAndSinglesLiveWhereTheyAreBound) {
    Container project;
    project.Bind<IWeapon>().To<Sword>();
    // The factory receives the container that holds the binding, not the one that was asked. The
    // two null arguments are fine because only Left is read.
    project.Bind<Hero>().FromMethod([](Container& c) {
        return std::make_shared<Hero>(c.Resolve<IWeapon>(), nullptr, c.ResolveAll<IWeapon>(), nullptr);
    });
    Container& scene = project.CreateChild();
    scene.Bind<IWeapon>().To<Bow>();

    // Both containers bind IWeapon without an id, yet this is not ambiguous: the nearer binding
    // hides the parent's.
    EXPECT_EQ(scene.Resolve<IWeapon>()->Name(), "bow");
    // Built by the project container from the project's own bindings.
    EXPECT_EQ(scene.Resolve<Hero>()->Left->Name(), "sword");
    EXPECT_EQ(scene.Resolve<SignalBus>().get(), &scene.Bus());
    EXPECT_EQ(project.Resolve<SignalBus>().get(), &project.Bus());
}

TEST(ContainerResolveTest, RebindReplacesHereAndShadowsTheParent) {
    Container project;
    project.Bind<IWeapon>().To<Sword>();
    Container& scene = project.CreateChild();
    // The child has no weapon binding yet, so this is the project's sword.
    auto before = scene.Resolve<IWeapon>();
    // There is nothing to replace in the child, so Rebind simply adds a binding there, which hands
    // out the parent's object again.
    scene.Rebind<IWeapon>().FromMethod([before]() -> std::shared_ptr<IWeapon> { return before; });
    EXPECT_EQ(scene.Resolve<IWeapon>(), before);

    scene.Rebind<IWeapon>().To<Bow>();
    EXPECT_EQ(scene.Resolve<IWeapon>()->Name(), "bow");
    // One entry proves that the earlier child binding was removed and not just joined by another,
    // while the project keeps its sword.
    EXPECT_EQ(scene.ResolveAllLocal<IWeapon>().size(), 1u);
    EXPECT_EQ(project.Resolve<IWeapon>()->Name(), "sword");
}

TEST(ContainerResolveTest, FactoryMethodOfASingleRunsOnceAndInstancesAreHandedOutAsGiven) {
    Container container;
    int calls = 0;
    container.Bind<IWeapon>().FromMethod([&] {
        ++calls;
        return std::make_shared<Bow>();
    });
    auto armour = std::make_shared<Kit>();
    container.Bind<IArmour>().FromInstance(armour);

    // The results are dropped at once, yet the second call does not run the factory again, because
    // the container keeps the object it made.
    container.Resolve<IWeapon>();
    container.Resolve<IWeapon>();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(container.Resolve<IArmour>().get(), static_cast<IArmour*>(armour.get()));
}

TEST(ContainerResolveTest, ResolveTypeAsFindsAClassKnownAtRunTime) {
    Container container;
    container.Bind<IArmour, IWeapon, Kit>().To<Kit>();
    container.Bind<Sword>();

    // The look-up key is the run-time type Kit, and the result is then given as an IWeapon, which
    // works because the binding lists both.
    auto weapon = container.ResolveTypeAs<IWeapon>(typeid(Kit));
    EXPECT_EQ(weapon->Name(), "kit");
    EXPECT_THROW(container.ResolveTypeAs<IWeapon>(typeid(Sword)), ResolveException);  // not bound as IWeapon
    // Bow has no binding under any type, though the class does implement IWeapon.
    EXPECT_THROW(container.ResolveTypeAs<IWeapon>(typeid(Bow)), ResolveException);
}

struct SignalWeaponDrawn {};

class WeaponsInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.DeclareSignal<SignalWeaponDrawn>();
        container.Bind<IWeapon>().To<Sword>();
    }
};

// Installs another installer, and takes a binding that one made, as a service would.
class HeroInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        // This must come first: the next installer takes an IWeapon in its constructor, and that
        // binding exists only once this one has run.
        container.Install<WeaponsInstaller>();
        container.Install<ArmedInstaller>();
    }

private:
    // Built by the container from its Deps, so its weapon is resolved while installation is still
    // going on.
    class ArmedInstaller : public Installer {
    public:
        using Deps = Inject<IWeapon>;
        explicit ArmedInstaller(std::shared_ptr<IWeapon> weapon) : _weapon(std::move(weapon)) {}
        // Binds the received object a second time under an id. Without the id there would be two
        // plain IWeapon bindings, and resolving one would fail.
        void InstallBindings(Container& container) override { container.Bind<IWeapon>().WithId("drawn").FromInstance(_weapon); }

    private:
        std::shared_ptr<IWeapon> _weapon;
    };
};

TEST(ContainerResolveTest, InstallersMayInstallOthersAndDeclareDependencies) {
    Container container;
    container.Install<HeroInstaller>();
    // Equal pointers show that the weapon given to the installer during installation is the same
    // shared one resolved afterwards.
    EXPECT_EQ(container.ResolveId<IWeapon>("drawn"), container.Resolve<IWeapon>());
    EXPECT_TRUE(container.Bus().IsDeclared<SignalWeaponDrawn>());
}

// --- extra constructor arguments --------------------------------------------------

class Named {
public:
    using Deps = Inject<Arg<std::string>, AllLocal<IWeapon>, Arg<int>>;
    // Mixes values given at binding time with a resolved list between them, in the same order as
    // Deps.
    Named(std::string name, std::vector<std::shared_ptr<IWeapon>> weapons, int level)
        : Name(std::move(name)), Weapons(std::move(weapons)), Level(level) {}
    std::string Name;
    std::vector<std::shared_ptr<IWeapon>> Weapons;
    int Level;
};

TEST(ContainerResolveTest, ExtraArgumentsFillTheArgEntriesByType) {
    Container project;
    project.Bind<IWeapon>().To<Sword>();
    Container& scene = project.CreateChild();
    scene.Bind<IWeapon>().To<Bow>();
    // The values are given in the opposite order to the constructor's. They are matched by type,
    // so 7 reaches the int entry and the text the string entry.
    scene.Bind<Named>().WithArguments(7, std::string("GameContext"));

    auto named = scene.Resolve<Named>();
    EXPECT_EQ(named->Name, "GameContext");
    EXPECT_EQ(named->Level, 7);
    // AllLocal leaves out the project's sword and takes just the bow bound in the scene.
    EXPECT_EQ(Names(named->Weapons), (std::vector<std::string>{"bow"}));
}

TEST(ContainerResolveTest, MissingOrUnusedExtraArgumentsAreErrors) {
    Container missing;
    // Binding succeeds without the int; the gap is reported when the object is resolved.
    missing.Bind<Named>().WithArguments(std::string("only a name"));
    EXPECT_NE(MessageOf([&] { missing.Resolve<Named>(); }).find("needs an argument of type int"), std::string::npos);

    Container unused;
    // The string and the int find their entries, but 2.5 is a double and has none. A leftover
    // value is an error, not ignored.
    unused.Bind<Named>().WithArguments(std::string("name"), 1, 2.5);
    EXPECT_NE(MessageOf([&] { unused.Resolve<Named>(); }).find("takes no argument of type double"), std::string::npos);
}

// --- errors name the resolution chain ---------------------------------------------

class IMissing {
public:
    virtual ~IMissing() = default;
};

// Start of a chain in which Top needs Middle, Middle needs Leaf and Leaf needs IMissing, which no
// test binds.
struct Leaf {
    using Deps = Inject<IMissing>;
    explicit Leaf(std::shared_ptr<IMissing>) {}
};
struct Middle {
    using Deps = Inject<Leaf>;
    explicit Middle(std::shared_ptr<Leaf>) {}
};
struct Top {
    using Deps = Inject<Middle>;
    explicit Top(std::shared_ptr<Middle>) {}
};

// The declarations ahead of the definitions let the three types refer to each other in a ring: A
// needs B, B needs C and C needs A.
struct CycleB;
struct CycleA {
    using Deps = Inject<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
struct CycleC;
struct CycleB {
    using Deps = Inject<CycleC>;
    explicit CycleB(std::shared_ptr<CycleC>) {}
};
struct CycleC {
    using Deps = Inject<CycleA>;
    explicit CycleC(std::shared_ptr<CycleA>) {}
};

TEST(ContainerResolveTest, AMissingBindingIsNamedWithItsChain) {
    Container project;
    // Leaf is bound in the parent and the others in the child, so the expected chain must run
    // unbroken across both containers.
    project.Bind<Leaf>();
    Container& scene = project.CreateChild();
    scene.Bind<Middle>();
    scene.Bind<Top>();

    EXPECT_EQ(MessageOf([&] { scene.Resolve<Top>(); }),
              "[Container] Unable to resolve IMissing: Top -> Middle -> Leaf -> IMissing");
    // Asked for directly, the missing type is the whole chain, so the message ends after its name.
    EXPECT_EQ(MessageOf([&] { scene.Resolve<IMissing>(); }), "[Container] Unable to resolve IMissing");
    // A failed look-up leaves no chain behind for the next one.
    EXPECT_EQ(MessageOf([&] { project.Resolve<Leaf>(); }), "[Container] Unable to resolve IMissing: Leaf -> IMissing");
}

TEST(ContainerResolveTest, ACycleIsReportedWithItsChain) {
    for (bool transient : {false, true}) {
        SCOPED_TRACE(transient ? "transient" : "single");
        Container container;
        // The binder is kept so that the lifetime can still be changed after the other bindings
        // are made. Only CycleA becomes transient; the other two keep the default.
        auto a = container.Bind<CycleA>();
        container.Bind<CycleB>();
        container.Bind<CycleC>();
        if (transient) a.AsTransient();
        // The look-up starts at CycleB, so the chain starts there too and closes when that type is
        // needed again.
        EXPECT_EQ(MessageOf([&] { container.Resolve<CycleB>(); }),
                  "[Container] Circular dependency: CycleB -> CycleC -> CycleA -> CycleB");
    }
}

TEST(ContainerResolveTest, SeveralBindingsWhereOneIsNeededAreAnError) {
    Container container;
    container.Bind<IWeapon>().To<Sword>();
    container.Bind<IWeapon>().To<Bow>();
    // Neither binding has an id and both sit in one container, so the container refuses to choose.
    EXPECT_NE(MessageOf([&] { container.Resolve<IWeapon>(); }).find("Found 2 bindings of IWeapon"),
              std::string::npos);
}

TEST(ContainerResolveTest, ABindingWithoutImplementationIsRefusedAtStart) {
    Container container;
    // IWeapon is abstract and no implementation is given. Bind accepts this, since more calls
    // could follow, and Start is where it is refused.
    container.Bind<IWeapon>();
    EXPECT_EQ(MessageOf([&] { container.Start(); }), "[Container] Binding of IWeapon has no implementation");
}

}  // namespace
}  // namespace tindrel::di
