/*
 * Checks Container::Validate on a project container with one scene child, using small classes
 * whose Deps lists mirror their constructor parameters. The constructors add to one shared
 * counter, so a zero after validation shows that the bindings were examined without making
 * objects. One test expects a complete composition to pass; the other puts several mistakes into
 * one composition and compares the whole error list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ResolveException.h"

namespace tindrel::di {
namespace {

// Counts constructions, so the tests can show Validate builds nothing.
int g_constructed = 0;

class IStore {
public:
    virtual ~IStore() = default;
    virtual void Save() = 0;
};
class Store : public IStore, public IInitializable {
public:
    Store() { ++g_constructed; }
    void Save() override {}
    void Initialize() override {}
};

class IStrategy {
public:
    virtual ~IStrategy() = default;
};
class Strategy : public IStrategy {
public:
    Strategy() { ++g_constructed; }
};

enum class ECanvasId { Ui = 0, Overlay = 1 };
class Canvas {
public:
    Canvas() { ++g_constructed; }
};

// SignalBus is requested here although neither test binds it, and neither test expects an error
// about it.
class Service {
public:
    using Deps = Inject<IStore, All<IStrategy>, WithId<Canvas, ECanvasId::Ui>, SignalBus, Arg<std::string>>;
    Service(std::shared_ptr<IStore>, std::vector<std::shared_ptr<IStrategy>>, std::shared_ptr<Canvas>,
            std::shared_ptr<SignalBus>, std::string) {
        ++g_constructed;
    }
};

// Ring names Loop before Loop is defined, so the two classes can depend on each other.
class Loop;
class Ring {
public:
    using Deps = Inject<Loop>;
    explicit Ring(std::shared_ptr<Loop>) { ++g_constructed; }
};
class Loop {
public:
    using Deps = Inject<AllLocal<IStrategy>, Ring>;
    Loop(std::vector<std::shared_ptr<IStrategy>>, std::shared_ptr<Ring>) { ++g_constructed; }
};
// Reaches the cycle only through a list dependency.
class CycleStrategy : public IStrategy {
public:
    using Deps = Inject<Loop>;
    explicit CycleStrategy(std::shared_ptr<Loop>) { ++g_constructed; }
};

class ValidateTest : public ::testing::Test {
protected:
    // The counter is global, so without this reset a construction in one test would show up in the
    // next.
    void SetUp() override { g_constructed = 0; }

    // Turns the exception into a plain list. A Validate that does not throw gives an empty list,
    // which then fails the comparison with the expected lines.
    static std::vector<std::string> ErrorsOf(const Container& container) {
        try {
            container.Validate();
        } catch (const ValidationException& error) {
            return error.Errors();
        }
        return {};
    }
};

TEST_F(ValidateTest, AGoodCompositionAcrossProjectAndSceneIsAcceptedWithoutBuildingAnything) {
    Container project;
    project.Bind<IStore>().To<Store>();
    project.Bind<IStrategy>().To<Strategy>();
    Container& scene = project.CreateChild();
    scene.Bind<IStrategy>().To<Strategy>();
    scene.Bind<Canvas>().WithId(ECanvasId::Ui);
    // Service draws on both containers: IStore comes from the project, Canvas with id Ui from the
    // scene, and the string matches its Arg.
    scene.Bind<Service>().WithArguments(std::string("GameContext")).NonLazy();

    EXPECT_NO_THROW(project.Validate());
    EXPECT_EQ(g_constructed, 0);
}

TEST_F(ValidateTest, EveryProblemOfABadCompositionIsListedWithoutBuildingAnything) {
    Container project;
    project.Bind<IStrategy>().To<Strategy>();
    // This binding closes a loop through a list: CycleStrategy needs Loop, and Loop asks for the
    // local IStrategy list that contains CycleStrategy. Loop and Ring form a second cycle by
    // direct dependencies.
    project.Bind<IStrategy>().To<CycleStrategy>();
    project.Bind<Loop>();
    project.Bind<Ring>();
    Container& scene = project.CreateChild();
    scene.Bind<Canvas>().WithId(ECanvasId::Overlay);
    // One wrong argument gives two errors: the string is still missing, and the double 2.5 has no
    // parameter to go to.
    scene.Bind<Service>().WithArguments(2.5);
    // IStore is abstract and no To follows, so the binding has nothing to build. Its id also keeps
    // it from answering Service's plain request for IStore, which is reported separately.
    scene.Bind<IStore>().WithId("spare");

    // Validation starts at the project, yet the scene's mistakes must be in the list as well.
    const auto errors = ErrorsOf(project);
    EXPECT_EQ(g_constructed, 0);
    const std::vector<std::string> expected = {
        "Circular dependency: IStrategy -> Loop -> IStrategy",
        "Circular dependency: IStrategy -> Loop -> Ring -> Loop",
        "Unable to resolve IStore: Service -> IStore",
        "Unable to resolve Canvas (id 0): Service -> Canvas (id 0)",
        "Service needs an argument of type string that its binding does not give",
        "Service takes no argument of type double",
        "Binding of IStore (id \"spare\") has no implementation",
    };
    for (const auto& line : expected) {
        EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << "missing: " << line;
    }
    // The loop above finds missing lines; the size check catches extra ones, such as the same
    // cycle reported again from another starting point.
    EXPECT_EQ(errors.size(), expected.size());
}

}  // namespace
}  // namespace tindrel::di
