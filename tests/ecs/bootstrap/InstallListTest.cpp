#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ecs/bootstrap/EcsClientSystems.h"
#include "ecs/bootstrap/EcsGameSystems.h"
#include "ecs/bootstrap/EcsServerSystems.h"
#include "ecs/bootstrap/InstallTable.h"
#include "ecs/bootstrap/SystemInstallRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/ecs/IExecuteSystem.h"

namespace tindrel {
namespace {

// Does nothing when executed; its name is what lets a test recover the binding order from systems
// held by their interface.
class NamedSystem : public ecs::IExecuteSystem {
public:
    explicit NamedSystem(std::string name) : Name(std::move(name)) {}
    void Execute() override {}
    std::string Name;
};

// A stand-in that carries its install attribute, as the real systems will.
class StandInSaveGameSystem final : public NamedSystem {
public:
    // The attribute has to agree with the table entry of the same name, because Register without
    // arguments takes its place in the lists from here.
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Low, 1000, "SaveGameSystem"};
    StandInSaveGameSystem() : NamedSystem("SaveGameSystem") {}
};

class MisplacedSaveGameSystem final : public NamedSystem {
public:
    static constexpr InstallAttribute Install{ExecutionType::Game, ExecutionPriority::Normal, 1000, "SaveGameSystem"};
    MisplacedSaveGameSystem() : NamedSystem("SaveGameSystem") {}
};

// The name is captured by value in both lambdas, as the binder runs at installation and the
// factory at resolution, after this call has returned.
void RegisterNamed(SystemInstallRegistry& registry, const std::string& name) {
    registry.Register(name, [name](di::Container& container) {
        container.Bind<ecs::ISystem>().FromMethod([name] { return std::make_shared<NamedSystem>(name); });
    });
}

// Resolves the systems in the order they were bound. The cast is to a reference, so a bound system
// of another type throws std::bad_cast instead of being passed over.
std::vector<std::string> BoundNames(di::Container& container) {
    std::vector<std::string> names;
    for (const auto& system : container.ResolveAllLocal<ecs::ISystem>()) {
        names.push_back(dynamic_cast<NamedSystem&>(*system).Name);
    }
    return names;
}

TEST(InstallTableTest, HoldsEveryListInAscendingOrderWithUniqueNames) {
    int counts[3] = {0, 0, 0};  // client normal, game normal, game low
    std::set<std::string_view> names;
    const InstallEntry* previous = nullptr;
    // Orders are compared only between neighbours of the same type and priority, so the numbers
    // may start over where a new list begins. Equal orders are allowed.
    for (const InstallEntry& entry : InstallTable::Entries()) {
        // insert reports false in second when the name is already in the set, which marks a
        // duplicate.
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name;
        if (entry.Type == ExecutionType::Client && entry.Priority == ExecutionPriority::Normal) ++counts[0];
        if (entry.Type == ExecutionType::Game && entry.Priority == ExecutionPriority::Normal) ++counts[1];
        if (entry.Type == ExecutionType::Game && entry.Priority == ExecutionPriority::Low) ++counts[2];
        if (previous != nullptr && previous->Type == entry.Type && previous->Priority == entry.Priority) {
            EXPECT_LE(previous->Order, entry.Order) << entry.Name;
        }
        previous = &entry;
    }
    EXPECT_EQ(counts[0], 8);
    EXPECT_EQ(counts[1], 56);
    EXPECT_EQ(counts[2], 4);
    // 8 + 56 + 4 = 68, so an entry of any other type or priority would break this total even with
    // the three counts intact.
    EXPECT_EQ(InstallTable::Entries().size(), 68u);
}

TEST(InstallListTest, BindsRegisteredSystemsByListOrderWhateverTheRegistrationOrder) {
    SystemInstallRegistry registry;
    // Deliberately out of order and mixed across lists. Two of the seven belong to the client list
    // and must not turn up in the game container, nor the five game systems in the project
    // container.
    for (const char* name : {"SaveGameSystem", "CoachActivationSystem", "UnitSpeedTrailSystem", "AddCardExperienceSystem",
                             "JackpotInitializeSystem", "UseSkillSystem", "InitializeParameterSystem"}) {
        RegisterNamed(registry, name);
    }
    di::Container game;
    EcsGameSystems::Install(game, true, registry);
    // 300 ties keep the table's order; the Low list follows the Normal list.
    EXPECT_EQ(BoundNames(game), (std::vector<std::string>{"JackpotInitializeSystem", "AddCardExperienceSystem",
                                                          "CoachActivationSystem", "UnitSpeedTrailSystem",
                                                          "SaveGameSystem"}));

    di::Container project;
    EcsClientSystems::Install(project, false, registry);
    EXPECT_EQ(BoundNames(project), (std::vector<std::string>{"InitializeParameterSystem", "UseSkillSystem"}));

    di::Container server;
    // The server list has no entries in the table, so it binds nothing even with a full registry.
    EcsServerSystems::Install(server, false, registry);
    EXPECT_TRUE(server.ResolveAllLocal<ecs::ISystem>().empty());
}

TEST(InstallListTest, EachTimerPairRunsInItsOwnOrder) {
    SystemInstallRegistry registry;
    // CoachLevelUpSystem stands for the last of the Normal list.
    for (const char* name : {"CoachLevelUpSystem", "SkillTimerReplacedSystem", "LootboxTimerReplacedSystem",
                             "CoachTimerSystem", "SkillTimerSystem", "LootboxTimerSystem", "CoachTimerReplacedSystem"}) {
        RegisterNamed(registry, name);
    }
    di::Container game;
    EcsGameSystems::Install(game, false, registry);
    const std::vector<std::string> bound = BoundNames(game);
    // A name that was not bound gives bound.size(), a position behind every bound system.
    auto position = [&](const std::string& name) {
        return std::find(bound.begin(), bound.end(), name) - bound.begin();
    };

    struct Case {
        const char* driver;
        const char* timeLeft;
        // Card timers are recomputed the frame after their driver runs; the others in the same frame.
        bool timeLeftFirst;
    };
    const Case cases[] = {
        {"CoachTimerSystem", "CoachTimerReplacedSystem", true},
        {"LootboxTimerSystem", "LootboxTimerReplacedSystem", false},
        {"SkillTimerSystem", "SkillTimerReplacedSystem", false},
    };
    // The coach pair has to be reversed: its time-left system has already run when the driver
    // changes the timer, so the result follows a frame later. In the other two pairs the driver
    // comes first.
    for (const Case& c : cases) {
        EXPECT_EQ(position(c.timeLeft) < position(c.driver), c.timeLeftFirst) << c.driver;
    }
    // The skills' time-left system is in the Low list, after every Normal system.
    EXPECT_GT(position("SkillTimerReplacedSystem"), position("CoachLevelUpSystem"));
}

TEST(InstallListTest, ASystemWithItsAttributeIsBoundAsASingleSystem) {
    SystemInstallRegistry registry;
    registry.Register<StandInSaveGameSystem>();
    di::Container game;
    // Installing just the Low list is enough, because that is where the attribute places the
    // system.
    EcsGameSystems::Low(game, false, registry);

    auto systems = game.ResolveAllLocal<ecs::ISystem>();
    ASSERT_EQ(systems.size(), 1u);
    // Resolving by interface and by concrete type must yield the same object. Two instances would
    // mean that state changed through one is missing in the other.
    EXPECT_EQ(systems.front(), std::static_pointer_cast<ecs::ISystem>(game.Resolve<StandInSaveGameSystem>()));
}

// Mistakes are refused at registration, before a container is involved, so the error appears where
// the wrong call is made.
TEST(InstallListTest, RefusesRegistrationsThatDoNotFitTheTable) {
    struct Case {
        const char* name;
        std::function<void(SystemInstallRegistry&)> act;
    };
    const Case cases[] = {
        {"unknown name", [](SystemInstallRegistry& r) { RegisterNamed(r, "NoSuchSystem"); }},
        {"registered twice",
         [](SystemInstallRegistry& r) {
             // The first registration is valid; it is the second one for the same name that has to
             // throw.
             RegisterNamed(r, "SaveGameSystem");
             RegisterNamed(r, "SaveGameSystem");
         }},
        {"attribute in another list", [](SystemInstallRegistry& r) { r.Register<MisplacedSaveGameSystem>(); }},
        {"no binder", [](SystemInstallRegistry& r) { r.Register("SaveGameSystem", nullptr); }},
    };
    for (const Case& c : cases) {
        // A new registry for each case keeps an entry left by one case from causing the exception
        // expected in another.
        SystemInstallRegistry registry;
        EXPECT_THROW(c.act(registry), core::Exception) << c.name;
    }
}

}  // namespace
}  // namespace tindrel
