/*
 * Runs the survey service in a child container with fake providers, a recording backend and a
 * scheduler that the test moves by hand. A scene is built, then started, then driven by signals,
 * provider rewards or elapsed seconds; the results are read from the service's properties, the
 * opened windows and the counted backend calls. Preferences are passed in from outside, so several
 * scenes can share one store. The service pointer is empty until the scene has been started.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/SurveySettingsDatabase.h"
#include "foundation/interfaces/IValtorApiManager.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "foundation/serialization/settings/SettingsWriter.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/SettingsService.h"
#include "monetisation/surveys/SurveyService.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// A provider that records what it was asked and raises rewards on demand.
class FakeProvider final : public ISurveyProviderWrapper {
public:
    explicit FakeProvider(ESurveyProviderType type) : _type(type) {}

    ESurveyProviderType ProviderType() const override { return _type; }
    // Ids start at 1 because the counter is raised before use, so 0 is never handed out.
    CallbackId AddOnSurveyReward(RewardCallback callback) override {
        _callbacks.emplace_back(++_next, std::move(callback));
        return _next;
    }
    // An id that is unknown or already removed matches no entry and changes nothing.
    void RemoveOnSurveyReward(CallbackId id) override {
        std::erase_if(_callbacks, [id](const auto& entry) { return entry.first == id; });
    }
    void Configure(const ISurveySettingsDatabase&) override { ++Configured; }
    void ShowOfferWall() override { ++Walls; }

    // The loop runs over a copy, so a callback may add or remove listeners without breaking the
    // iteration. A listener removed during the round is still called in that round.
    void Reward(float amount) {
        auto callbacks = _callbacks;
        for (auto& [id, callback] : callbacks) callback(amount);
    }
    // Lets a test see whether the service has attached itself and, after disposal, let go again.
    size_t Listeners() const { return _callbacks.size(); }

    int Configured = 0;
    int Walls = 0;

private:
    ESurveyProviderType _type;
    std::vector<std::pair<CallbackId, RewardCallback>> _callbacks;
    CallbackId _next = 0;
};

// One game scene's survey service over an in-memory settings store that
// outlives it, so a second scene reads what the first one saved.
class SurveyScene {
public:
    // The providers stay shared with the caller, so a test can read their counters after the
    // service has used them. Api and Scheduler have default initialisers, so they already exist
    // when the body binds them.
    SurveyScene(std::shared_ptr<prefs::MemoryPlayerPrefs> prefs,
                std::vector<std::shared_ptr<FakeProvider>> providers)
        : Providers(std::move(providers)) {
        DeclareProjectSignals(project);
        DeclareWindowSignals(project);
        DeclareGameSignals(game);
        auto settings = std::make_shared<SettingsService>(
            std::make_shared<SettingsVo>(), std::make_shared<SettingsSerialization>(std::make_shared<SettingsWriter>()),
            std::make_shared<DataService>(std::move(prefs)));
        // Stored values are loaded before the service can be created, so it starts from what an
        // earlier scene saved.
        settings->Load();
        Settings = settings;
        game.Bind<ISettingsService>().FromInstance(std::static_pointer_cast<ISettingsService>(settings));
        game.Bind<ISurveySettingsDatabase>().FromInstance(std::static_pointer_cast<ISurveySettingsDatabase>(
            SurveySettingsDatabase::ReadJson(R"({"_surveysSettingsVo":{}})")));
        game.Bind<IValtorApiManager>().FromInstance(std::static_pointer_cast<IValtorApiManager>(Api));
        game.Bind<rx::Scheduler>().FromInstance(Scheduler);
        // Each provider is bound under the same interface, so the service receives them as a
        // group. Two of one type can be bound here; the refusal comes later, in Start.
        for (auto& provider : Providers) {
            game.Bind<ISurveyProviderWrapper>().FromInstance(std::static_pointer_cast<ISurveyProviderWrapper>(provider));
        }
        game.BindInterfacesAndSelfTo<SurveyService>().AsSingle().NonLazy();
        // The lambda captures this, so a scene must stay at the address where it was built.
        // Release detaches the handle, and the listener goes on filling Opened after this
        // statement.
        game.Bus().Subscribe<SignalWindowOpen>(
            [this](const SignalWindowOpen& signal) { Opened.push_back(signal.WindowType); }).Release();
    }

    // The parent container starts before its child. The service is resolved last, by its concrete
    // type, which needs the self binding as well as the interface ones.
    void Start() {
        project.Start();
        game.Start();
        Service = game.Resolve<SurveyService>();
    }
    // Scene time moves only through this call, so a test decides exactly when a delayed call falls
    // due.
    void Seconds(float seconds) { Scheduler->Update(seconds, seconds); }

    di::Container project;
    // Created from project, which therefore has to be declared above it.
    di::Container& game = project.CreateChild();
    std::vector<std::shared_ptr<FakeProvider>> Providers;
    std::shared_ptr<ISettingsService> Settings;
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<SurveyService> Service;
    std::vector<std::string> Opened;
};

// Only the key is filled in; the other content fields keep their defaults.
SignalContentUnlocked Unlocked(GameContentType key) {
    GameContentVo content;
    content.Key = key;
    return SignalContentUnlocked(content);
}

class SurveyServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<prefs::MemoryPlayerPrefs> prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    std::shared_ptr<FakeProvider> theoremReach = std::make_shared<FakeProvider>(ESurveyProviderType::TheoremReach);
};

TEST_F(SurveyServiceTest, SurveysBecomeAvailableOnTheirContentAndStaySo) {
    SurveyScene scene(prefs, {theoremReach});
    scene.Start();
    EXPECT_FALSE(scene.Service->IsAvailable().Value());
    scene.game.Bus().Fire(Unlocked(GameContentType::Spin));
    EXPECT_FALSE(scene.Service->IsAvailable().Value()) << "other content is ignored";
    scene.game.Bus().Fire(Unlocked(GameContentType::Surveys));
    EXPECT_TRUE(scene.Service->IsAvailable().Value());
    // Unrelated content arriving after the unlock must not switch availability back off.
    scene.game.Bus().Fire(Unlocked(GameContentType::Spin));
    EXPECT_TRUE(scene.Service->IsAvailable().Value());
}

TEST_F(SurveyServiceTest, EachProviderIsConfiguredOnceAndItsWallOpensByItsType) {
    auto offerToro = std::make_shared<FakeProvider>(ESurveyProviderType::OfferToro);
    SurveyScene scene(prefs, {theoremReach, offerToro});
    scene.Start();
    EXPECT_EQ(theoremReach->Configured, 1);
    EXPECT_EQ(offerToro->Configured, 1);
    ASSERT_EQ(scene.Service->Providers().size(), 2u);
    // TheoremReach was registered first, yet OfferToro comes first here, so the order follows the
    // enum value and not the registration.
    EXPECT_EQ(scene.Service->Providers().begin()->first, ESurveyProviderType::OfferToro) << "in type order";

    scene.Service->ShowOfferWall(ESurveyProviderType::TheoremReach);
    EXPECT_EQ(theoremReach->Walls, 1);
    EXPECT_EQ(offerToro->Walls, 0);

    core::LogCapture log;
    // No Pollfish provider is bound. The request is logged instead of throwing, and the total of
    // walls stays at 1.
    scene.Service->ShowOfferWall(ESurveyProviderType::Pollfish);
    EXPECT_TRUE(log.Contains("No survey provider of type Pollfish"));
    EXPECT_EQ(theoremReach->Walls + offerToro->Walls, 1);
}

// A wall is chosen by provider type alone, so a second provider of the same type would make that
// choice ambiguous. Building the scene succeeds, and the failure appears when it starts.
TEST_F(SurveyServiceTest, TwoProvidersOfOneTypeAreRefused) {
    SurveyScene scene(prefs, {theoremReach, std::make_shared<FakeProvider>(ESurveyProviderType::TheoremReach)});
    core::LogCapture log;
    EXPECT_ANY_THROW(scene.Start());
}

TEST_F(SurveyServiceTest, TheDontShowChoiceIsSavedAtOnceAndReadAtTheNextStart) {
    {
        SurveyScene first(prefs, {theoremReach});
        first.Start();
        EXPECT_FALSE(first.Service->IsSurveysDontShowSidebar().Value());
        // There is no separate save call, so the setter itself has to write the value to the
        // store.
        first.Service->SetSurveysDontShow(true);
        EXPECT_TRUE(first.Service->IsSurveysDontShowSidebar().Value());
        EXPECT_TRUE(first.Settings->GetSetting()->DontShowSurveys);
    }
    // This scene shares only the preferences with the first one, so a true value can have come
    // only from the store. The fresh provider carries no listeners over.
    SurveyScene second(prefs, {std::make_shared<FakeProvider>(ESurveyProviderType::TheoremReach)});
    second.Start();
    EXPECT_TRUE(second.Service->IsSurveysDontShowSidebar().Value());
    second.Service->SetSurveysDontShow(false);
    // The second scene is still alive at this point, so the false value must have been saved by
    // the setter and not by a teardown.
    SurveyScene third(prefs, {std::make_shared<FakeProvider>(ESurveyProviderType::TheoremReach)});
    third.Start();
    EXPECT_FALSE(third.Service->IsSurveysDontShowSidebar().Value());
}

TEST_F(SurveyServiceTest, EachRewardOpensTheRewardWindowAndValidatesTheTokenFiveSecondsLater) {
    SurveyScene scene(prefs, {theoremReach});
    scene.Start();
    // A reward of zero still opens the window and starts its own delay. This one comes at 0 s and
    // is due at 5 s; the next comes at 2 s and is due at 7 s.
    theoremReach->Reward(0.0f);
    scene.Seconds(2.0f);
    theoremReach->Reward(12.0f);
    EXPECT_EQ(scene.Opened, (std::vector<std::string>{"SurveyRewardWindow", "SurveyRewardWindow"}));
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 0u) << "the backend is asked only after the delay";

    // The clock goes from 2 s to 4.9 s, where nothing is due, then to 5.1 s for the first
    // validation and 7.1 s for the second. The last step, to 17.1 s, shows that neither one
    // repeats.
    scene.Seconds(2.9f);
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 0u);
    scene.Seconds(0.2f);
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 1u);
    scene.Seconds(2.0f);
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 2u);
    scene.Seconds(10.0f);
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 2u);
}

TEST_F(SurveyServiceTest, AfterTheSceneEndsRewardsAndPendingValidationsReachNothing) {
    SurveyScene scene(prefs, {theoremReach});
    scene.Start();
    EXPECT_EQ(theoremReach->Listeners(), 1u);
    theoremReach->Reward(1.0f);
    // The reward above left a validation due at 5 s. Disposing has to cancel it as well as remove
    // the listener, and the 6 s step below goes past the due time to prove it.
    scene.Service->Dispose();
    EXPECT_EQ(theoremReach->Listeners(), 0u);
    scene.Seconds(6.0f);
    EXPECT_EQ(scene.Api->Count("TokenValidation"), 0u);
    scene.game.Bus().Fire(Unlocked(GameContentType::Surveys));
    // The property can still be read after disposal, but the unlock signal no longer changes it.
    EXPECT_FALSE(scene.Service->IsAvailable().Value());
}

}  // namespace
}  // namespace tindrel::testing
