/*
 * Tests the systems that carry the state of game entities over to views and unit models: currency
 * amounts, the canvas camera, bonus rows, skill displays and speed trails. Apart from the canvas
 * test, each builds a SmallWorld, puts small fakes behind the interfaces where needed, and reads
 * back what they or the models hold. Start-up work runs through Initialize. A reactive system is
 * activated first, then the entities are changed, and one Pass makes it handle what it has
 * collected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/skills/GameplayBonusesDatabase.h"
#include "foundation/interfaces/ICurrenciesService.h"
#include "foundation/items/Unit.h"
#include "foundation/profile/PlayerProfile.h"
#include "platform/ecs/IExecuteSystem.h"
#include "platform/engine/EngineTime.h"
#include "platform/ui/camera/ACameraView.h"
#include "platform/ui/scene/Canvas.h"
#include "platform/ui/scene/Node.h"
#include "platform/ui/widgets/Text.h"
#include "progression/screens/IActiveBonusesController.h"
#include "progression/screens/ISpeedBoostController.h"
#include "tests/support/economy/SmallWorld.h"
#include "tests/support/ui/ManualApplication.h"
#include "ui/framework/scene/IBackgroundView.h"
#include "ui/framework/screens/CurrencyObserverView.h"
#include "ui/framework/screens/IHardCurrencyObserverController.h"
#include "ui/framework/screens/IScienceCurrencyObserverController.h"
#include "ui/framework/screens/ISoftCurrencyObserverController.h"
#include "ui/framework/screens/ScoreCounter.h"
#include "ui/framework/screens/ScoreCounterRunner.h"
#include "ui/framework/systems/ActiveBonusesIntializeSystem.h"
#include "ui/framework/systems/CoordinatesConvertionCanvasInitializeSystem.h"
#include "ui/framework/systems/CurrenciesInitializeSystem.h"
#include "ui/framework/systems/IncomeFallingCoinTrailSystem.h"
#include "ui/framework/systems/SpeedBoostDisplayListenSystem.h"
#include "ui/framework/systems/SpeedBoostDisplayUnlistenSystem.h"
#include "ui/framework/systems/UnitSpeedTrailSystem.h"

namespace tindrel {
namespace {

// One pass of a reactive system, as its systems list runs it.
void Pass(ecs::IExecuteSystem& system) { system.Execute(); }

// --- currency views ----------------------------------------------------------

// The currencies of a small world, found by type as the service finds them.
class WorldCurrencies final : public ICurrenciesService {
public:
    explicit WorldCurrencies(const testing::SmallWorld& world) : _world(world) {}
    ItemEntity& GetCurrency(ECurrencyType type) override {
        // Goes through every item and takes the first match. Not all items need be currencies, so
        // the component is tested for before its value is read.
        for (ItemEntity* entity : _world.World->item().GetEntities()) {
            if (entity->hasCurrencyType() && entity->currencyType()->Value == type) return *entity;
        }
        // The method returns a reference and so has no way to say "none": a currency missing from
        // the world has to throw.
        throw std::out_of_range("no currency");
    }
    // The rest of the interface does nothing or answers empty, as these tests only need the lookup
    // above.
    void SetCurrency(ECurrencyType, const mpz_class&) override {}
    void Addition(const Currency&) override {}
    void Substraction(const Currency&) override {}
    bool IsCanBuy(const Currency&) override { return false; }
    std::vector<Currency> GetCurrencies() override { return {}; }

private:
    // Not owned, so the world must outlive this object. The test sees to that by declaring the
    // world first.
    const testing::SmallWorld& _world;
};

// A bar with one amount per currency it shows.
class CurrencyBar final : public ISoftCurrencyObserverController,
                          public IHardCurrencyObserverController,
                          public IScienceCurrencyObserverController {
public:
    CurrencyBar(std::shared_ptr<engine::IApplication> application, ScoreCounterRunner& runner) {
        // The root node already exists here, since member initializers run before the constructor
        // body. Each view gets a child node and a text of its own, so linking one leaves the
        // others alone.
        for (auto& view : _views) {
            ui::Node& node = _root->AddChild("Amount");
            view = std::make_unique<CurrencyObserverView>(node, node.AddComponent<ui::Text>(), application, runner);
        }
    }
    CurrencyObserverView& GetSoftObserverView() override { return *_views[0]; }
    CurrencyObserverView& GetHardObserverView() override { return *_views[1]; }
    CurrencyObserverView& GetScienceObserverView() override { return *_views[2]; }

private:
    // Declared above the views so that it is destroyed after them, as they are built on its child
    // nodes.
    std::shared_ptr<ui::Node> _root = ui::Node::Create("Bar");
    std::unique_ptr<CurrencyObserverView> _views[3];
};

TEST(CurrenciesInitializeSystemTest, LinksEachListsViewsToItsCurrencyAndUnlinksThemOnDispose) {
    testing::SmallWorld world;
    ItemEntity& soft = world.AddCurrency(ECurrencyType::Soft, 10);
    ItemEntity& hard = world.AddCurrency(ECurrencyType::Hard, 20);
    ItemEntity& science = world.AddCurrency(ECurrencyType::Science, 30);
    auto application = std::make_shared<testing::ManualApplication>();
    ScoreCounterRunner runner(std::make_shared<engine::EngineTime>());
    auto all = std::make_shared<CurrencyBar>(application, runner);
    auto softOnly = std::make_shared<CurrencyBar>(application, runner);

    // The lists stand for soft, hard and science, in that order. The bar softOnly implements all
    // three interfaces but is passed in the first list alone, so being in a list is what links a
    // view, not the type.
    CurrenciesInitializeSystem system(world.World, std::make_shared<WorldCurrencies>(world), {all, softOnly}, {all},
                                      {all});
    system.Initialize();
    EXPECT_EQ(all->GetSoftObserverView().Entity(), &soft);
    EXPECT_EQ(softOnly->GetSoftObserverView().Entity(), &soft);
    EXPECT_EQ(all->GetHardObserverView().Entity(), &hard);
    EXPECT_EQ(all->GetScienceObserverView().Entity(), &science);
    EXPECT_FALSE(softOnly->GetHardObserverView().IsLinked()) << "not in the hard list";
    // Linking also hands over the amount the entity already has, without waiting for a change.
    EXPECT_EQ(all->GetHardObserverView().score.Target(), 20);

    system.Dispose();
    // Goes through the views linked above, one list after another, with both bars of the soft
    // list, so a system that forgot any of them is caught.
    for (CurrencyObserverView* view : {&all->GetSoftObserverView(), &softOnly->GetSoftObserverView(),
                                       &all->GetHardObserverView(), &all->GetScienceObserverView()}) {
        EXPECT_FALSE(view->IsLinked());
    }
    // The bootstrap's reset starts it again: the views link anew.
    system.Initialize();
    EXPECT_EQ(all->GetSoftObserverView().Entity(), &soft);

    // Empty lists are fine.
    CurrenciesInitializeSystem none(world.World, std::make_shared<WorldCurrencies>(world), {}, {}, {});
    EXPECT_NO_THROW(none.Initialize());
    EXPECT_NO_THROW(none.Dispose());
}

// --- canvas camera ---------------------------------------------------------

TEST(CoordinatesConvertionCanvasInitializeSystemTest, TheCanvasTakesTheUiCamera) {
    auto camera = std::make_shared<ui::Camera>();
    auto canvas = ui::Node::Create("CoordinatesConversionCanvas");
    canvas->AddComponent<ui::Canvas>();
    CoordinatesConvertionCanvasInitializeSystem system(std::make_shared<ui::UiCameraView>(camera), canvas);
    system.Initialize();
    // Compares pointers: the canvas must hold the same camera the view was given, not an equal
    // one.
    EXPECT_EQ(canvas->GetComponent<ui::Canvas>()->WorldCamera, camera);
}

// --- active bonuses --------------------------------------------------------

class RecordingBonuses final : public IActiveBonusesController, public ISpeedBoostController {
public:
    // Both interfaces write to this one list, so the order between listen, unlisten and row calls
    // can be checked too.
    std::vector<std::string> Lines;
    void AddItemView(ParameterEntity& entity) override {
        Lines.push_back("row " + std::to_string(static_cast<int>(entity.type()->Value)));
    }
    void ListenSpeedBoostSkill(SkillEntity& entity) override { Lines.push_back("listen " + std::to_string(entity.id()->Value)); }
    void UnlistenSpeedBoostSkill(SkillEntity& entity) override {
        Lines.push_back("unlisten " + std::to_string(entity.id()->Value));
    }
    float TimeLeft() const override { return 0.0f; }
};

TEST(ActiveBonusesIntializeSystemTest, TheWindowGetsARowForEveryParameterButTheCritAmount) {
    testing::SmallWorld world;
    auto window = std::make_shared<RecordingBonuses>();
    ActiveBonusesIntializeSystem system(world.World, window);
    system.Initialize();
    // The numbers are the enum values of the parameter types, in the order the rows arrive. The
    // gap at 4 is the type that gets no row.
    EXPECT_EQ(window->Lines, (std::vector<std::string>{"row 0", "row 1", "row 2", "row 3", "row 5", "row 6", "row 7"}));
}

// --- skills ----------------------------------------------------------------

std::shared_ptr<GameplayBonusesDatabase> Bonuses(int32_t speedSkill, int32_t incomeBoostSkill) {
    // Fills in just the two skill ids the systems look up: the speed skill directly, and the other
    // through a single reward entry of type IncomeBoost. A test can then tell watched ids from the
    // rest.
    GameplayBonusesVo bonuses;
    bonuses.SpeedBonus.SpeedBonusSkillId = speedSkill;
    MewBonusTypeVo boost;
    boost.Type = ERewardType::IncomeBoost;
    boost.SkillId = incomeBoostSkill;
    bonuses.MewBonus.MewBonusTypes = {boost};
    auto database = std::make_shared<GameplayBonusesDatabase>();
    database->SetBonuses(bonuses);
    return database;
}

SkillEntity& Skill(Contexts& world, int32_t id) {
    // The entity belongs to the world's skill context, so the returned reference is good only
    // while the world lives. It starts with an id and without Apply.
    SkillEntity& entity = *world.skill().CreateEntity();
    entity.AddId(id);
    return entity;
}

TEST(SpeedBoostDisplaySystemsTest, TheScreenFollowsTheSpeedSkillFromApplyToTakeOff) {
    testing::SmallWorld world;
    auto screen = std::make_shared<RecordingBonuses>();
    SpeedBoostDisplayListenSystem listen(world.World, Bonuses(12, 40), screen);
    SpeedBoostDisplayUnlistenSystem unlisten(world.World, Bonuses(12, 40), screen);
    // Both are activated before the skills are made, so each change below is there for them to
    // collect.
    listen.Activate();
    unlisten.Activate();
    auto pass = [&] {
        Pass(listen);
        Pass(unlisten);
    };

    // Skill 7 is the control: it goes on and off together with the speed skill 12, and no line may
    // ever mention it.
    SkillEntity& other = Skill(*world.World, 7);
    SkillEntity& speed = Skill(*world.World, 12);
    other.isApply(true);
    speed.isApply(true);
    pass();
    EXPECT_EQ(screen->Lines, (std::vector<std::string>{"listen 12"}));

    // A second use extends the running skill: Apply stays set, nothing triggers again.
    speed.isApply(true);
    speed.ReplaceTimer(500);
    pass();
    EXPECT_EQ(screen->Lines.size(), 1u);

    // Both systems run in this pass as well, and a single new line shows that taking Apply off
    // reaches the unlisten system and not the listen one.
    speed.isApply(false);
    other.isApply(false);
    pass();
    EXPECT_EQ(screen->Lines, (std::vector<std::string>{"listen 12", "unlisten 12"}));

    // A destroyed request's Apply is not shown.
    speed.isDestroyed(true);
    // Apply does go from off to on here, as it did the first time, so only the destroyed flag can
    // be what keeps a third line away.
    speed.isApply(true);
    pass();
    EXPECT_EQ(screen->Lines.size(), 2u);
}

class RecordingBackground final : public IBackgroundView {
public:
    // One entry per call, true for coins on and false for off, so repeated calls show up as well
    // as the final state.
    std::vector<bool> Calls;
    void IncomeParticle(bool play) override { Calls.push_back(play); }
};

std::shared_ptr<CardSettingsDatabase> Cards(int32_t cardOneSkill) {
    // One row is enough, as the system reads the watched skill from card 1. A database without
    // this row makes its constructor throw, as a later test shows.
    CardSettingsVo row;
    row.Id = 1;
    row.SkillId = cardOneSkill;
    auto database = std::make_shared<CardSettingsDatabase>();
    database->SetCardSettingsVos({row});
    return database;
}

TEST(IncomeFallingCoinTrailSystemTest, TheLastWatchedSkillOfAPassDecidesTheFallingCoins) {
    testing::SmallWorld world;
    auto background = std::make_shared<RecordingBackground>();
    // Two skills are watched here: 55, taken from card 1, and 40, taken from the income boost
    // reward. The speed skill 12 is in the same database but is not one of them.
    IncomeFallingCoinTrailSystem system(world.World, Cards(55), Bonuses(12, 40), background);
    system.Activate();

    SkillEntity& boost = Skill(*world.World, 40);
    SkillEntity& coach = Skill(*world.World, 55);
    SkillEntity& speed = Skill(*world.World, 12);
    coach.isApply(true);
    speed.isApply(true);
    Pass(system);
    // Two skills were applied and one call was made: the coach's counts, while the speed skill is
    // passed over.
    EXPECT_EQ(background->Calls, (std::vector<bool>{true}));

    // The boost goes on and the coach's skill ends in the same pass: collected last, the coach's decides.
    background->Calls.clear();
    boost.isApply(true);
    coach.isApply(false);
    Pass(system);
    // One call for each changed skill, in the order they changed. The view is left at false
    // although the boost is still on, because the system passes on single changes and does not
    // combine the skills.
    EXPECT_EQ(background->Calls, (std::vector<bool>{true, false}));
    background->Calls.clear();
    boost.isApply(false);
    boost.isApply(true);  // off and on again within the pass: collected once, on
    Pass(system);
    // The state is read when the pass runs and not when the change is made, so the short off in
    // between leaves no trace.
    EXPECT_EQ(background->Calls, (std::vector<bool>{true}));
}

TEST(IncomeFallingCoinTrailSystemTest, AMissingIncomeBoostRewardOrCardRowFailsAtConstruction) {
    testing::SmallWorld world;
    auto background = std::make_shared<RecordingBackground>();
    auto noBoost = Bonuses(12, 40);
    GameplayBonusesVo empty;
    // Replaces the valid bonuses with empty ones, so the database exists but holds no IncomeBoost
    // entry to find.
    noBoost->SetBonuses(empty);
    // Both lookups happen in the constructor. Each of the two checks breaks one source and keeps
    // the other valid, so the failure can only come from the broken one.
    EXPECT_ANY_THROW(IncomeFallingCoinTrailSystem(world.World, Cards(55), noBoost, background));
    EXPECT_ANY_THROW(IncomeFallingCoinTrailSystem(world.World, std::make_shared<CardSettingsDatabase>(), Bonuses(12, 40),
                                                  background));
}

// --- unit trails -------------------------------------------------------------

TEST(UnitSpeedTrailSystemTest, UnitsAreBoostedOnlyByAPositiveAddOrAMultiplierAboveOne) {
    struct Case {
        const char* name;
        BigDecimal add;
        BigDecimal multiplier;
        bool boosted;
    };
    // The two-part values are an unscaled number and its count of decimal places: 10000001 with 7
    // is 1.0000001, 1 with 3 is 0.001, and 5 with 1 is 0.5. The first would be lost if the
    // multiplier were rounded before being compared with one.
    const Case cases[] = {
        {"neutral", BigDecimal::Zero, BigDecimal::One, false},
        {"a hair above one", BigDecimal::Zero, BigDecimal(mpz_class(10000001), 7), true},
        {"a negative add", BigDecimal(-2), BigDecimal::One, false},
        {"a positive add", BigDecimal(mpz_class(1), 3), BigDecimal::One, true},
        {"a multiplier below one", BigDecimal::Zero, BigDecimal(mpz_class(5), 1), false},
    };
    for (const Case& c : cases) {
        // A new world and profile for each case, so no parameter or trail state carries over.
        testing::SmallWorld world;
        auto profile = std::make_shared<PlayerProfile>();
        auto model = std::make_shared<ItemVo>();
        // The first unit starts in the opposite state, so its check passes only if the system
        // writes to it. The second starts at false, so in the cases that expect false its value
        // does not change and the notification has to come from the write itself.
        profile->Units = {std::make_shared<Unit>(Uid(1), model, !c.boosted), std::make_shared<Unit>(Uid(2), model, false)};
        int notified = 0;
        auto subscription = profile->Units[1]->IsBoosted.Subscribe([&](const bool&) { ++notified; });
        UnitSpeedTrailSystem system(world.World, profile);
        system.Activate();
        // Set after Activate, so the pass has a collected change to work on.
        world.SetParameter(EParameterType::Speed, c.add, c.multiplier);
        Pass(system);
        for (const auto& unit : profile->Units) EXPECT_EQ(unit->IsBoosted.Value(), c.boosted) << c.name;
        // Pushed on subscribe, then once per pass even when unchanged.
        EXPECT_EQ(notified, 2) << c.name;
        // The handler refers to the local notified, and the profile is destroyed after that local,
        // so the subscription is ended while both still exist.
        subscription.Dispose();
    }
}

TEST(UnitSpeedTrailSystemTest, TheScenesStartSetsTheTrailsAndOtherParametersChangeNothing) {
    testing::SmallWorld world;
    // Set before the system is activated, so there is no change to collect: Initialize has to read
    // the parameter as it stands.
    world.SetParameter(EParameterType::Speed, BigDecimal::Zero, BigDecimal(2));
    auto profile = std::make_shared<PlayerProfile>();
    profile->Units = {std::make_shared<Unit>(Uid(1), std::make_shared<ItemVo>(), false)};
    UnitSpeedTrailSystem system(world.World, profile);
    system.Activate();
    system.Initialize();
    EXPECT_TRUE(profile->Units[0]->IsBoosted.Value());

    world.SetParameter(EParameterType::Income, BigDecimal(5), BigDecimal(1));
    // Turned off by hand while the speed multiplier is still 2. A system that reacted to the
    // income change would work the trail out again and set it to true, so staying false shows that
    // the pass did nothing.
    profile->Units[0]->IsBoosted.SetValue(false);
    Pass(system);
    EXPECT_FALSE(profile->Units[0]->IsBoosted.Value());

    // The multiplier taken off the speed entity leaves only its add: not boosted.
    world.Parameter(EParameterType::Speed).RemoveMultiplier();
    // The trail was off after the last check, so it is set to true to make the write visible. With
    // an add of 0 and no multiplier the pass must turn it off, which means that removing the
    // component counts as a change and that its absence is handled.
    profile->Units[0]->IsBoosted.SetValue(true);
    Pass(system);
    EXPECT_FALSE(profile->Units[0]->IsBoosted.Value());
}

}  // namespace
}  // namespace tindrel
