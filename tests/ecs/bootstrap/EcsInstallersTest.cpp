#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ecs/bootstrap/EcsGameInstaller.h"
#include "ecs/bootstrap/EcsProjectInstaller.h"
#include "ecs/bootstrap/IBootstrap.h"
#include "ecs/bootstrap/IDisposeSystem.h"
#include "ecs/factories/ParameterExtensions.h"
#include "ecs/generated/Action/ActionContext.h"
#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Command/CommandContext.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/ContextsExtensions.h"
#include "ecs/generated/Game/GameContext.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/systems/ARequestSystem.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityHandle.h"
#include "tests/ecs/support/EcsTestSupport.h"

namespace tindrel {
namespace {

using Log = std::shared_ptr<std::vector<std::string>>;

// A guard or acting system of the Action context, or a command handler: it records
// "<name>:<key>" for every request it takes; a guard rejects the keys it is given,
// an acting system (closes) flags every request it takes.
template <class TEntity>
class RequestStandIn final : public ARequestSystem<TEntity> {
public:
    using KeyOf = std::function<int(TEntity&)>;
    // The key function extracts the number that identifies a request in the log and is matched
    // against rejects. The optional also callback runs once for each entity taken, after logging
    // and flagging.
    RequestStandIn(ecs::Context<TEntity>& context, const ecs::Matcher& request, std::string name, Log log, KeyOf key,
                   std::set<int> rejects, bool closes, std::function<void(TEntity&)> also = nullptr)
        : ARequestSystem<TEntity>(context, request),
          _name(std::move(name)),
          _log(std::move(log)),
          _key(std::move(key)),
          _rejects(std::move(rejects)),
          _closes(closes),
          _also(std::move(also)) {}

protected:
    void Execute(const std::vector<TEntity*>& entities) override {
        for (TEntity* entity : entities) {
            const int key = _key(*entity);
            _log->push_back(_name + ":" + std::to_string(key));
            // Flagging does not remove the entity, it only keeps later systems for the same
            // request from taking it. With rejects {1}, card 1 is logged by this guard and is
            // absent from the next one's log.
            if (_rejects.count(key) != 0 || _closes) entity->isDestroyed(true);
            if (_also) _also(*entity);
        }
    }

private:
    std::string _name;
    Log _log;
    KeyOf _key;
    std::set<int> _rejects;
    bool _closes;
    std::function<void(TEntity&)> _also;
};

// Logs the ordinary phases through its base class and, on disposal, how many game entities still
// exist. That number tells whether disposal ran before or after the game context was emptied.
class DisposeRecorder final : public testing::RecordingSystem, public IDisposeSystem {
public:
    DisposeRecorder(std::string name, Log log, GameContext& game) : RecordingSystem(std::move(name), log), _game(game) {}
    void Dispose() override { _log->push_back(_name + ".dispose with game entities " + std::to_string(_game.count())); }

private:
    GameContext& _game;
};

// Keeps the values it is notified of as text, in order of arrival. Tests using it must detach it
// before it goes out of scope, because it lives on their stack while the entity lives in the
// fixture's contexts.
class RecordingAddListener final : public IAddListener {
public:
    void OnAdd(ParameterEntity&, const BigDecimal& value) override { Values.push_back(value.ToString()); }
    std::vector<std::string> Values;
};

class EcsInstallersTest : public ::testing::Test {
protected:
    // Make returns a raw pointer made with new, and the shared_ptr built here takes ownership of
    // it. TSystem may be an interface, which lets a maker return a type declared inside its own
    // lambda.
    template <class TSystem, class Make>
    void Register(const char* entry, Make make) {
        registry.Register(entry, [make](di::Container& container) {
            container.Bind<ecs::ISystem>().FromMethod([make] { return std::shared_ptr<TSystem>(make()); });
        });
    }

    void RegisterStandIns() {
        // Locals are captured by the makers instead of the fixture itself. The contexts are held
        // by plain pointer, so they have to outlive the systems; the log is shared.
        Contexts* world = &contexts;
        Log out = log;
        Register<testing::RecordingSystem>("RemoveSkillSystem", [out] { return new testing::RecordingSystem("project", out); });
        Register<DisposeRecorder>("CurrenciesInitializeSystem",
                                  [out, world] { return new DisposeRecorder("game", out, world->game()); });
        // Creates one entity for each parameter type from 0 to 7, eight in total. It belongs to
        // the project list, so a project reset runs it again and restores the parameters that the
        // reset removed.
        Register<ecs::IInitializeSystem>("InitializeParameterSystem", [world] {
            struct InitParameters : ecs::IInitializeSystem {
                explicit InitParameters(ParameterContext& context) : Context(context) {}
                void Initialize() override {
                    for (int type = 0; type <= 7; ++type) {
                        ParameterExtensions::CreateParameter(Context, static_cast<EParameterType>(type), 0, 1);
                    }
                }
                ParameterContext& Context;
            };
            return new InitParameters(world->parameter());
        });

        using ActionStandIn = RequestStandIn<ActionEntity>;
        auto cardId = [](ActionEntity& e) { return e.levelUpCard()->CardId; };
        auto lootboxId = [](ActionEntity& e) { return e.buyLootbox()->LootboxId; };
        // The first of two guards on the same request: it turns away card 1, the second turns away
        // card 2, and the acting system closes what is left.
        Register<ActionStandIn>("CheckCardExperienceSystem", [=] {
            return new ActionStandIn(world->action(), ActionMatcher::LevelUpCard(), "experience", out, cardId, {1}, false);
        });
        Register<ActionStandIn>("CheckScienceSystem", [=] {
            return new ActionStandIn(world->action(), ActionMatcher::LevelUpCard(), "science", out, cardId, {2}, false);
        });
        Register<ActionStandIn>("LevelUpCardSystem", [=] {
            return new ActionStandIn(world->action(), ActionMatcher::LevelUpCard(), "levelUp", out, cardId, {}, true);
        });
        Register<ActionStandIn>("PurchaseLootboxSystem", [=] {
            return new ActionStandIn(world->action(), ActionMatcher::BuyLootbox(), "buy", out, lootboxId, {}, true);
        });

        using CommandStandIn = RequestStandIn<CommandEntity>;
        auto opened = [](CommandEntity& e) { return e.openLootbox()->Rewards.LootboxId; };
        // Three handlers share the OpenLootbox command, and only the last one closes it. If an
        // earlier one did, the handlers after it would not see the command.
        Register<CommandStandIn>("DecreaseLootboxAmountSystem", [=] {
            return new CommandStandIn(world->command(), CommandMatcher::OpenLootbox(), "decrease", out, opened, {}, false);
        });
        Register<CommandStandIn>("AddCooldownToFreeLootboxSystem", [=] {
            return new CommandStandIn(world->command(), CommandMatcher::OpenLootbox(), "cooldown", out, opened, {}, false);
        });
        Register<CommandStandIn>("StartLootboxOpenAnimationSystem", [=] {
            return new CommandStandIn(world->command(), CommandMatcher::OpenLootbox(), "animation", out, opened, {}, true);
        });
        Register<CommandStandIn>("UseSkillSystem", [=] {
            return new CommandStandIn(world->command(), CommandMatcher::UseSkill(), "useSkill", out,
                                      [](CommandEntity& e) { return e.useSkill()->Id; }, {}, true);
        });
        // Turns one status command into two UseSkill commands while the execute step is running.
        // UseSkillSystem has had its turn in this step by then, so it takes them in the next one.
        // The key is a constant 0 because nothing in the tests tells these commands apart.
        Register<CommandStandIn>("UseStatusSkillsSystem", [=] {
            return new CommandStandIn(
                world->command(), CommandMatcher::UseStatusSkills(), "status", out, [](CommandEntity&) { return 0; }, {},
                true, [world](CommandEntity&) {
                    world->command().CreateEntity()->AddUseSkill(11, 1);
                    world->command().CreateEntity()->AddUseSkill(12, 1);
                });
        });
        // The last game system of all: runs whatever a test gives it.
        std::shared_ptr<std::function<void()>> work = gameWork;
        // Shares the function object itself with the fixture, so a test can assign *gameWork after
        // the systems have been built and still change what runs here.
        Register<ecs::IExecuteSystem>("SaveGameSystem", [work] {
            struct LastGameSystem : ecs::IExecuteSystem {
                explicit LastGameSystem(std::shared_ptr<std::function<void()>> w) : Work(std::move(w)) {}
                void Execute() override {
                    // No work is the normal state, and calling an empty std::function would throw
                    // std::bad_function_call.
                    if (*Work) (*Work)();
                }
                std::shared_ptr<std::function<void()>> Work;
            };
            return new LastGameSystem(work);
        });
        // A command handler that lives in the game list, unlike the project's UseSkillSystem. It
        // exists only while a game is loaded, which the test without a game scene depends on.
        Register<CommandStandIn>("ShowCardInfoSystem", [=] {
            return new CommandStandIn(world->command(), CommandMatcher::ShowCardInfo(), "cardInfo", out,
                                      [](CommandEntity& e) { return e.showCardInfo()->CardId; }, {}, true);
        });
    }

    // The registry must be filled before the installers read it. Starting the project before
    // loading the game puts "project.init" ahead of "game.init" and creates the parameters first.
    void SetUp() override {
        RegisterStandIns();
        EcsProjectInstaller projectInstaller("ProjectContext", false, registry, contexts);
        project.Install(projectInstaller);
        project.Start();
        LoadGame();
    }

    // Builds a game scene as a child of the project container. The project owns the child; game is
    // just a pointer to it and has to be cleared when the child is destroyed. It can be called
    // again after that.
    void LoadGame() {
        game = &project.CreateChild();
        EcsGameInstaller gameInstaller("GameContext", false, registry, contexts);
        game->Install(gameInstaller);
        game->Start();
    }

    // The child goes first, so its disposable still finds its entities; the reset then empties the
    // contexts and initializes the project again. The other way round, disposal would see an
    // emptied game context.
    void ReturnToMenu() {
        project.DestroyChild(*game);
        game = nullptr;
        project.Resolve<IBootstrap>()->Reset();
    }

    // Containers are disposed before the contexts are emptied, the same order as on the return to
    // the menu.
    void TearDown() override {
        project.Dispose();
        contexts.Reset();
    }

    // Ticking the parent also drives the game child while there is one. Tests that need to look
    // between handling and clean-up call the two steps themselves.
    void Frame() {
        project.Tick();
        project.LateTick();
    }

    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(*log);
        return taken;
    }

    // Declared before the containers, and members are destroyed in reverse order, so the contexts
    // outlive the systems that refer to them.
    Contexts contexts;
    Log log = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::function<void()>> gameWork = std::make_shared<std::function<void()>>();
    SystemInstallRegistry registry;
    di::Container project;
    di::Container* game = nullptr;
};

// The phases interleave across the two containers: both execute before either cleans up, and the
// project comes first in each phase.
TEST_F(EcsInstallersTest, EachBootstrapRunsOnlyItsOwnSystemsAndTheProjectExecutesFirst) {
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"project.init", "game.init"}));
    Frame();
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"project.execute", "game.execute", "project.cleanup", "game.cleanup",
                                                   "project.execute", "game.execute", "project.cleanup",
                                                   "game.cleanup"}));
}

TEST_F(EcsInstallersTest, ARequestPassesItsGuardsInOrderAndLeavesAtTheEndOfTheFrame) {
    // Drops the two init lines that SetUp produced.
    TakeLog();
    for (int cardId : {1, 2, 3}) contexts.action().CreateEntity()->AddLevelUpCard(cardId);
    project.Tick();
    std::vector<std::string> handled;
    for (const std::string& line : TakeLog()) {
        // Handled requests are logged as "name:key", while phase lines such as "project.execute"
        // have no colon and are left out.
        if (line.find(':') != std::string::npos) handled.push_back(line);
    }
    // Card 1 fails the first guard, card 2 the second; only card 3 is acted on.
    EXPECT_EQ(handled, (std::vector<std::string>{"experience:1", "experience:2", "experience:3", "science:2", "science:3",
                                                 "levelUp:3"}));
    EXPECT_EQ(contexts.action().count(), 3);  // flagged, still visible in this frame
    project.LateTick();
    EXPECT_EQ(contexts.action().count(), 0);  // removed by the project bootstrap's clean-up
}

TEST_F(EcsInstallersTest, ARequestMadeAfterTheGameExecuteIsHandledNextFrame) {
    // Both containers have executed by now, so the request made next arrives between the tick and
    // the late tick.
    project.Tick();
    contexts.action().CreateEntity()->AddBuyLootbox(4);
    project.LateTick();
    // The late tick removes flagged entities only; this request has not been handled yet and
    // survives it.
    EXPECT_EQ(contexts.action().count(), 1);
    TakeLog();
    Frame();
    EXPECT_EQ(contexts.action().count(), 0);
    // The purchase comes after "game.execute" because both are systems of the game list and the
    // purchase has the later place in it. The request is gone by the end of this same frame.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"project.execute", "game.execute", "buy:4", "project.cleanup",
                                                   "game.cleanup"}));
}

TEST_F(EcsInstallersTest, ACommandWithSeveralHandlersIsSeenByAllAndClosedByTheLast) {
    OpenLootboxReply reply;
    reply.LootboxId = 6;
    contexts.command().CreateEntity()->AddOpenLootbox(reply);
    TakeLog();
    project.Tick();
    std::vector<std::string> handled;
    for (const std::string& line : TakeLog()) {
        if (line.find(':') != std::string::npos) handled.push_back(line);
    }
    // One entity passes through the three handlers in table order, since the first two leave it
    // unflagged.
    EXPECT_EQ(handled, (std::vector<std::string>{"decrease:6", "cooldown:6", "animation:6"}));
    project.LateTick();
    EXPECT_EQ(contexts.command().count(), 0);
}

TEST_F(EcsInstallersTest, ACommandPostedByALaterHandlerWaitsForTheNextExecute) {
    contexts.command().CreateEntity()->AddUseStatusSkills(StatusGameplayBonusVo{});
    Frame();
    // The status command itself was closed and removed in this frame, so 2 counts just the
    // commands it posted.
    EXPECT_EQ(contexts.command().count(), 2);  // the two UseSkill wait for the next frame
    TakeLog();
    Frame();
    std::vector<std::string> handled;
    for (const std::string& line : TakeLog()) {
        if (line.find(':') != std::string::npos) handled.push_back(line);
    }
    EXPECT_EQ(handled, (std::vector<std::string>{"useSkill:11", "useSkill:12"}));
    EXPECT_EQ(contexts.command().count(), 0);
}

// Handlers collect commands from the time they exist. One added while no game is loaded is not
// handed to the handler of a game loaded later, and since nobody flags it, the frame's clean-up
// leaves it alone.
TEST_F(EcsInstallersTest, ACommandForAGameHandlerWhileNoGameSceneExistsIsNeverHandled) {
    project.DestroyChild(*game);
    game = nullptr;
    contexts.command().CreateEntity()->AddShowCardInfo(3);
    Frame();
    LoadGame();
    Frame();
    EXPECT_EQ(contexts.command().count(), 1);  // unflagged, kept until the project reset
    // The log has not been taken since SetUp, so this covers both game scenes.
    for (const std::string& line : TakeLog()) EXPECT_EQ(line.find("cardInfo"), std::string::npos);
    project.Resolve<IBootstrap>()->Reset();
    EXPECT_EQ(contexts.command().count(), 0);
}

TEST_F(EcsInstallersTest, ReturningToTheMenuDisposesTheGameThenResetsTheProject) {
    // Put something into several contexts, so the counts of 0 below show that the reset emptied
    // them. The active flag is the one game entity that the dispose line reports.
    contexts.game().isActive(true);
    contexts.jackpot().SetJackpotPool(5);
    contexts.card().CreateEntity()->AddId(1);
    ecs::EntityHandle<ParameterEntity> speed(ContextsExtensions::GetEntityWithType(contexts.parameter(), EParameterType::Speed));
    ASSERT_TRUE(speed);
    TakeLog();

    ReturnToMenu();

    // The game's disposable ran before its contexts were emptied; then the project initialized again.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"game.dispose with game entities 1", "project.init"}));
    EXPECT_EQ(contexts.game().count(), 0);
    EXPECT_EQ(contexts.jackpot().count(), 0);
    EXPECT_EQ(contexts.card().count(), 0);
    EXPECT_EQ(ContextsExtensions::GetEntityWithId(contexts.card(), 1), nullptr);
    ASSERT_EQ(contexts.parameter().count(), 8);
    // The parameters were created anew by the repeated initialization, and index 0 shows that the
    // numbering started over instead of continuing after the first eight.
    EXPECT_EQ(ContextsExtensions::GetEntityWithType(contexts.parameter(), EParameterType::Speed)->creationIndex(), 0);
    EXPECT_FALSE(speed);  // a reference kept across the reset reads empty

    LoadGame();
    // The pool was set to 5 before the reset; setting it again without an exception shows that
    // nothing of the old one is in the way.
    EXPECT_NO_THROW(contexts.jackpot().SetJackpotPool(0));
}

// The change is made by the very last game system, so listeners have to be notified after the
// whole game list has run and not by a system in the middle of it. No late tick is needed.
TEST_F(EcsInstallersTest, AChangeMadeByTheLastGameSystemReachesListenersInTheSameExecute) {
    RecordingAddListener listener;
    ParameterEntity* income = ContextsExtensions::GetEntityWithType(contexts.parameter(), EParameterType::Income);
    income->AddAddListener(&listener);
    *gameWork = [income] { income->ReplaceAdd(7); };
    project.Tick();
    *gameWork = nullptr;
    EXPECT_EQ(listener.Values, (std::vector<std::string>{"7"}));
    // The listener is a local of this test, while the entity stays alive until TearDown; leaving
    // it attached would keep a dangling pointer in the entity.
    income->RemoveAddListener(&listener);
}

TEST_F(EcsInstallersTest, ChangesReachListenersOnlyWhileTheGameSceneRuns) {
    RecordingAddListener listener;
    ParameterEntity* income = ContextsExtensions::GetEntityWithType(contexts.parameter(), EParameterType::Income);
    income->AddAddListener(&listener);
    income->ReplaceAdd(2);
    income->ReplaceAdd(3);
    Frame();
    // Two replacements before one frame give one notification with the latest value; 2 is not
    // reported.
    EXPECT_EQ(listener.Values, (std::vector<std::string>{"3"}));

    project.DestroyChild(*game);
    game = nullptr;
    income->ReplaceAdd(4);
    Frame();
    // The value did change to 4, but with the game child gone nothing passes it on, so the size
    // stays 1.
    EXPECT_EQ(listener.Values.size(), 1u);
    income->RemoveAddListener(&listener);
}

}  // namespace
}  // namespace tindrel
