/*
 * Drives the four loading steps that ask the backend for something and wait for a signal with the
 * reply. A recording API counts the requests, and the tests play the backend by firing replies or
 * failures on the shared bus. Time passes only when a test updates the scheduler, so time-outs
 * need no real waiting. The cases cover a step's whole life: built, asked ahead, started,
 * answered, failed, and run again. Throughout, a step that has ended must leave no subscription
 * and no pending time-out behind, which is why the bus and scheduler counts are compared so often.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/content/cards/CardSettingsDatabase.h"
#include "foundation/content/cards/LootboxSettingsDatabase.h"
#include "foundation/remoteconfig/EConfigType.h"
#include "foundation/remoteconfig/RemoteConfigsRepository.h"
#include "foundation/remoteconfig/RemoteConfigsService.h"
#include "foundation/signals/SignalAdventureMapStatsResponse.h"
#include "foundation/signals/SignalApplicationSettings.h"
#include "foundation/signals/SignalAvailableMembership.h"
#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalOffersAndBonuses.h"
#include "foundation/signals/SignalRequestFailed.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/rx/Scheduler.h"
#include "startup/installers/BuildSetting.h"
#include "startup/loading/LoadingApplicationSettingProcess.h"
#include "startup/loading/LoadingLocationSettingsProcess.h"
#include "startup/loading/LoadingMembershipAmountProcess.h"
#include "startup/loading/LoadingOffersAndActiveBonusesProcess.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// Holds one bus, scheduler, API and set of stores per test. Steps made in a loop share them, so
// request counts and stored replies add up over the loop, while each step has its own request
// name.
class BackendRequestStepsTest : public ::testing::Test {
protected:
    // The member initializers below run before this body, so the bus is already resolved when the
    // signals are declared on the container.
    BackendRequestStepsTest() { DeclareProjectSignals(project); }

    // Builds a fresh step over the fixture's shared objects. A name other than the three tested
    // here gives the offers step, so a misspelt name is not reported.
    std::shared_ptr<BackendRequestProcess> Make(const std::string& step) {
        if (step == "location") {
            return std::make_shared<LoadingLocationSettingsProcess>(bus, locations, api, scheduler);
        }
        if (step == "settings") {
            // The repository goes in twice, directly and inside the RemoteConfigsService, so both
            // work on the same store.
            return std::make_shared<LoadingApplicationSettingProcess>(
                bus, api, repository, std::make_shared<RemoteConfigsService>(repository), lootboxes, cards,
                std::make_shared<BuildSetting>(BuildType::Release, false), scheduler);
        }
        if (step == "membership") return std::make_shared<LoadingMembershipAmountProcess>(bus, api, scheduler);
        return std::make_shared<LoadingOffersAndActiveBonusesProcess>(bus, remoteProfile, api, scheduler);
    }

    // Plays a successful backend reply for the step. The signal is handled before Fire returns, so
    // a test can check the outcome on the next line. The level, chests and offer set here are the
    // values the first test looks for in the stores.
    void Answer(const std::string& step) {
        if (step == "location") {
            GetAdventureMapStatsReply reply;
            reply.Level = 3;
            reply.AvailableChests = {1, 2};
            bus->Fire(SignalAdventureMapStatsResponse(reply));
        } else if (step == "settings") {
            bus->Fire(SignalApplicationSettings(ApplicationSettingsReply{}));
        } else if (step == "membership") {
            bus->Fire(SignalAvailableMembership(AvailableMembershipsReply{}));
        } else {
            GetOffersAndBonusesReply reply;
            reply.Offers = {"offer.one"};
            bus->Fire(SignalOffersAndBonuses(ValtorApiErrorCode::Success, reply));
        }
    }

    // Moves the scheduler's time on by the given seconds in a single update; both of its time
    // arguments get the same value.
    void Frame(float seconds) { scheduler->Update(seconds, seconds); }

    // Must stay above bus: members are initialized in the order of their declaration, and bus is
    // resolved from this container.
    di::Container project;
    std::shared_ptr<di::SignalBus> bus = project.Resolve<di::SignalBus>();
    std::shared_ptr<rx::Scheduler> scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<RecordingValtorApiManager> api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<LocationStatsHolder> locations = std::make_shared<LocationStatsHolder>();
    std::shared_ptr<RemoteConfigsRepository> repository = std::make_shared<RemoteConfigsRepository>();
    std::shared_ptr<CardSettingsDatabase> cards = std::make_shared<CardSettingsDatabase>();
    std::shared_ptr<LootboxSettingsDatabase> lootboxes = std::make_shared<LootboxSettingsDatabase>();
    std::shared_ptr<RemoteProfile> remoteProfile = std::make_shared<RemoteProfile>();
};

// What a step should show: the request it sends, its progress once started and once answered, and
// the text key of its name. Step is the name that Make and Answer choose by.
struct StepCase {
    std::string Step;
    std::string Request;
    float StartProgress;
    float AnswerProgress;
    std::string ProcessName;
};

// Listed by rising progress. The offers step reports 0.9 both while waiting and after its reply,
// so its completion shows in the callback and not in its progress.
const StepCase kSteps[] = {
    {"location", "GetAdventureMapStats", 0.31f, 0.4f, "Loading.Process.LoadingLocationSettings"},
    {"settings", "GetApplicationSettings", 0.35f, 0.6f, "Loading.Process.LoadingApplicationSetting"},
    // A milestone of the same scale as the others, not 8.
    {"membership", "GetAvailableMemberships", 0.7f, 0.8f, "Loading.Process.LoadingMembershipAmount"},
    {"offers", "GetOffersAndBonuses", 0.9f, 0.9f, "Loading.Process.StartGame"},
};

TEST_F(BackendRequestStepsTest, EachStepListensOnlyWhileItWaitsAndEndsOnItsReply) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.Step);
        // Measured anew for each step, so the checks compare with whatever is subscribed at that
        // moment instead of assuming an empty bus.
        const size_t before = bus->SubscriptionCount();
        auto step = Make(c.Step);
        EXPECT_EQ(bus->SubscriptionCount(), before) << "built, not started: nothing heard yet";
        EXPECT_EQ(step->ProcessName(), c.ProcessName);

        int completed = 0;
        step->Do([&] { ++completed; });
        EXPECT_EQ(api->Count(c.Request), 1u);
        EXPECT_FLOAT_EQ(step->Progress(), c.StartProgress);
        // Only more than before, not an exact number, as a step may listen to more than one
        // signal, such as its reply and the failed requests.
        EXPECT_GT(bus->SubscriptionCount(), before);

        // The first answer completes the step and ends its subscriptions; the second then finds a
        // step that no longer listens.
        Answer(c.Step);
        Answer(c.Step);
        EXPECT_EQ(completed, 1) << "a second answer must not complete again";
        EXPECT_FLOAT_EQ(step->Progress(), c.AnswerProgress);
        EXPECT_EQ(bus->SubscriptionCount(), before);
        EXPECT_EQ(scheduler->PendingCount(), 0u) << "the time-out ended with the step";
    }
    // The steps have ended, but what they wrote stays in the shared stores. These are the values
    // Answer put in the replies.
    EXPECT_EQ(locations->Level(), 3);
    EXPECT_EQ(locations->AvailableChests(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(remoteProfile->Data()->AvailableOffers, std::vector<std::string>{"offer.one"});
    EXPECT_TRUE(repository->Contains(static_cast<int32_t>(EConfigType::Valtor)))
        << "the server settings are stored whatever the config download says";
}

TEST_F(BackendRequestStepsTest, NoReplyInTimeIsAFailureThatARetryCanMend) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.Step);
        const size_t before = bus->SubscriptionCount();
        auto step = Make(c.Step);
        int completed = 0;
        std::vector<std::string> failures;
        step->SetFailureHandler([&](const std::string& reason) { failures.push_back(reason); });
        step->Do([&] { ++completed; });

        // Half the time-out must not fail the step. The full one after it brings the total to one
        // and a half time-outs, well past the limit, so the check does not hang on rounding at the
        // exact moment.
        Frame(BackendRequestProcess::ReplyTimeoutSeconds / 2);
        EXPECT_TRUE(failures.empty());
        Frame(BackendRequestProcess::ReplyTimeoutSeconds);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(bus->SubscriptionCount(), before) << "a failed step stops listening";
        // Nothing may complete here: the processor has already been told of a failure, and a
        // completion on top would move the list on behind the player's retry.
        Answer(c.Step);
        EXPECT_EQ(completed, 0) << "a late answer after the failure does not complete";

        // The same step object is started again. It has to send a new request, hence the count of
        // 2, and listen again, or the answer below would go unheard.
        step->Do([&] { ++completed; });
        EXPECT_EQ(api->Count(c.Request), 2u);
        Answer(c.Step);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(scheduler->PendingCount(), 0u);
    }
}

// The facade reports the failed replies of these three; the step ends at once
// with the code by name instead of waiting out its time-out.
TEST_F(BackendRequestStepsTest, AFailedReplyEndsTheStepAtOnceWithTheCodeByName) {
    // The offers step is not in this table: its failure comes as an error code inside its own
    // reply signal, as the last test of the fixture shows.
    const std::pair<const char*, RequestType> cases[] = {
        {"location", RequestType::GetAdventureMapStats},
        {"settings", RequestType::ApplicationSettings},
        {"membership", RequestType::GetAvailableMemberships},
    };
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        const size_t before = bus->SubscriptionCount();
        auto step = Make(name);
        int completed = 0;
        std::vector<std::string> failures;
        step->SetFailureHandler([&](const std::string& reason) { failures.push_back(reason); });
        step->Do([&] { ++completed; });
        // One signal type carries the failures of different requests, so a step has to compare the
        // request type before it ends itself. GetCards belongs to none of the steps here.
        bus->Fire(SignalRequestFailed(RequestType::GetCards, ValtorApiErrorCode::InvalidSecureKey));
        EXPECT_TRUE(failures.empty()) << "another request's failure is not this step's";

        bus->Fire(SignalRequestFailed(request, ValtorApiErrorCode::InvalidSecureKey));
        // The reason is the code's name followed by its number in round brackets.
        EXPECT_EQ(failures, std::vector<std::string>{"InvalidSecureKey (5)"});
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(bus->SubscriptionCount(), before);
        EXPECT_EQ(scheduler->PendingCount(), 0u) << "no time-out left to fail it again";
    }
}

// Sent when the list starts, a step's request may be answered before its turn:
// the answer is kept and applied, or its failure reported, in the step's turn.
TEST_F(BackendRequestStepsTest, AnAnswerBeforeTheStepsTurnIsAppliedInItsTurn) {
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.Step);
        auto step = Make(c.Step);
        // Asked twice, yet one request goes out: a step remembers that it has already asked.
        step->RequestAhead();
        step->RequestAhead();
        EXPECT_EQ(api->Count(c.Request), 1u);
        Answer(c.Step);
        // Still 0 and not the start progress, since the kept answer does not count as the step
        // having begun.
        EXPECT_FLOAT_EQ(step->Progress(), 0.0f) << "nothing is applied before the turn";

        int completed = 0;
        // With the answer already there, Do applies it and completes before it returns, so no
        // further Answer is fired.
        step->Do([&] { ++completed; });
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(step->Progress(), c.AnswerProgress);
        EXPECT_EQ(api->Count(c.Request), 1u) << "the turn asks nothing again";
    }
    // The same order with a failure in place of an answer: it arrives before Do, is kept, and
    // reaches the handler only when Do runs.
    auto late = Make("membership");
    std::vector<std::string> failures;
    late->SetFailureHandler([&](const std::string& reason) { failures.push_back(reason); });
    late->RequestAhead();
    bus->Fire(SignalRequestFailed(RequestType::GetAvailableMemberships, ValtorApiErrorCode::NoToken));
    EXPECT_TRUE(failures.empty()) << "reported in the step's turn, after the steps before it";
    late->Do([] {});
    // The number is taken from the code itself, so this check fixes only the form of the text, a
    // name and then the number in brackets.
    EXPECT_EQ(failures, std::vector<std::string>{"NoToken (" + ValtorApiErrorCode::NoToken.ToString() + ")"});
}

// A config store whose writes fail while Broken holds, as a full disk would.
class BrokenConfigsRepository final : public IRemoteConfigsRepository {
public:
    // Goes through Replace, so the one check of Broken there covers both ways of writing.
    void Add(const int32_t& key, std::string value) override { Replace(key, std::move(value)); }
    bool Contains(const int32_t& key) const override { return _store.Contains(key); }
    // Throws before it touches the store, so a failed write leaves no trace. Reading, Remove and
    // Clear work even while Broken holds.
    void Replace(const int32_t& key, std::string value) override {
        if (Broken) throw std::runtime_error("the config store cannot be written");
        _store.Replace(key, std::move(value));
    }
    const std::string& Get(const int32_t& key) const override { return _store.Get(key); }
    void Remove(const int32_t& key) override { _store.Remove(key); }
    void Clear() override { _store.Clear(); }

    bool Broken = true;

private:
    RemoteConfigsRepository _store;
};

// The store throws while the step applies the reply, inside the bus's Fire. The step must catch
// that and hand the exception's text to the failure handler; if it escaped, it would come out of
// Answer and end the test.
TEST_F(BackendRequestStepsTest, AReplyThatCannotBeAppliedFailsTheStepAndARunAgainAppliesIt) {
    auto broken = std::make_shared<BrokenConfigsRepository>();
    // Built by hand because Make always passes the fixture's working repository. The broken one
    // goes to both places that share the store.
    auto step = std::make_shared<LoadingApplicationSettingProcess>(
        bus, api, broken, std::make_shared<RemoteConfigsService>(broken), lootboxes, cards,
        std::make_shared<BuildSetting>(BuildType::Release, false), scheduler);
    const size_t before = bus->SubscriptionCount();
    int completed = 0;
    std::vector<std::string> failures;
    step->SetFailureHandler([&](const std::string& reason) { failures.push_back(reason); });
    step->Do([&] { ++completed; });

    Answer("settings");
    EXPECT_EQ(failures, std::vector<std::string>{"the config store cannot be written"});
    EXPECT_EQ(bus->SubscriptionCount(), before) << "a failed step stops listening";
    EXPECT_EQ(scheduler->PendingCount(), 0u) << "and its time-out cannot fail it a second time";

    // The store is mended and the same step runs again, so this also shows that the first failure
    // left the step fit for a new start.
    broken->Broken = false;
    step->Do([&] { ++completed; });
    Answer("settings");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(broken->Contains(static_cast<int32_t>(EConfigType::Valtor)));
    // Still the one failure from the first run; the second run added none.
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(BackendRequestStepsTest, AFailedOffersReplyIsLoggedAndFailsTheStep) {
    // Created before the reply is fired, so that it is there to collect the line logged while the
    // reply is handled.
    core::LogCapture log;
    auto step = Make("offers");
    int completed = 0;
    int failures = 0;
    step->SetFailureHandler([&](const std::string&) { ++failures; });
    step->Do([&] { ++completed; });
    // The failure travels in the reply signal's code, next to an empty reply. The step has to look
    // at the code first, or it would write the empty offers to the profile and complete.
    bus->Fire(SignalOffersAndBonuses(ValtorApiErrorCode(86), GetOffersAndBonusesReply{}));

    EXPECT_TRUE(log.Contains("[OfferService] OnOffersAndBonuses error: 86"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(remoteProfile->Data(), nullptr) << "a failure writes nothing";
}

}  // namespace
}  // namespace tindrel::testing
