#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/content/settings/SurveySettingsDatabase.h"
#include "foundation/profile/PlayerProfile.h"
#include "monetisation/surveys/TheoremReachWrapper.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/sdk/surveys/SurveySdkStandIn.h"
#include "platform/web/FakeWebRequestService.h"

namespace tindrel::testing {
namespace {

constexpr const char* RewardUrl = "http://127.0.0.1:9/survey/reward";

// The wrapper over the SDK stand-in, in an application whose frames the test runs.
class TheoremReachWrapperTest : public ::testing::Test {
protected:
    // The account number is set before any test configures the wrapper, because a start needs one;
    // a test that wants none resets it to 0.
    TheoremReachWrapperTest() {
        profile->ReferralCode = 4711;
        web->When(web::WebMethod::Post, RewardUrl).Reply(200, R"({"Status":0})");
        wrapper->Initialize();
    }
    // The members are still alive while this body runs, so the wrapper can detach from the SDK and
    // the application.
    ~TheoremReachWrapperTest() override { wrapper->Dispose(); }

    // The key is pasted into the JSON text without escaping, so it must not contain quotes or
    // backslashes.
    void Configure(const std::string& tableKey = "table-key") {
        auto table = SurveySettingsDatabase::ReadJson(R"({"_surveysSettingsVo":{"TheoremReachApiKey":")" + tableKey +
                                                      R"("}})");
        wrapper->Configure(*table);
    }

    std::shared_ptr<engine::Application> application = std::make_shared<engine::Application>();
    std::shared_ptr<web::FakeWebRequestService> web = std::make_shared<web::FakeWebRequestService>();
    std::shared_ptr<sdk::SurveySdkStandIn> sdk =
        std::make_shared<sdk::SurveySdkStandIn>(web, sdk::SurveySdkStandInSettings{RewardUrl, "secret"});
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<SurveySdkSettings> secrets = std::make_shared<SurveySdkSettings>();
    // Declared last because it is built from the four objects above it.
    std::shared_ptr<TheoremReachWrapper> wrapper =
        std::make_shared<TheoremReachWrapper>(sdk, application, profile, secrets);
};

TEST_F(TheoremReachWrapperTest, TheSdkStartsInTheNextFrameUnderTheAccountNumberWithItsListener) {
    Configure();
    EXPECT_FALSE(sdk->IsStarted()) << "the start is scheduled, not run at once";
    application->Step(0.016f);
    ASSERT_TRUE(sdk->IsStarted());
    EXPECT_EQ(sdk->UserId(), "4711");
    EXPECT_EQ(sdk->ListenerName(), "TheoremReachWrapper");
    // The recorded call says only that a key was given and leaves out its text.
    EXPECT_EQ(sdk->Calls().front(), "start user=4711 with an api key");
}

TEST_F(TheoremReachWrapperTest, WithoutAnAccountNumberTheWallWaitsUntilTheAccountHasOne) {
    core::LogCapture log;
    // Zero stands for an account that has no number yet.
    profile->ReferralCode = 0;
    Configure();
    application->Step(0.016f);
    EXPECT_FALSE(sdk->IsStarted());
    wrapper->ShowOfferWall();
    EXPECT_FALSE(sdk->IsRewardCenterOpen());

    profile->ReferralCode = 12;
    // No step runs between this call and the checks, so the wall request itself starts the SDK and
    // then opens the reward center.
    wrapper->ShowOfferWall();
    EXPECT_TRUE(sdk->IsStarted());
    EXPECT_EQ(sdk->UserId(), "12");
    EXPECT_TRUE(sdk->IsRewardCenterOpen());
}

TEST_F(TheoremReachWrapperTest, ARunTimeKeyTakesThePlaceOfTheTablesAndNoKeyIsLogged) {
    core::LogCapture log;
    // Set before Configure, so both keys are present when the wrapper is configured.
    secrets->TheoremReachApiKey = "run-time-key";
    Configure("table-key");
    application->Step(0.016f);
    ASSERT_TRUE(sdk->IsStarted());
    EXPECT_FALSE(log.Contains("run-time-key"));
    EXPECT_FALSE(log.Contains("table-key"));

    // With neither key the SDK still starts, and says so.
    auto bare = std::make_shared<sdk::SurveySdkStandIn>(web, sdk::SurveySdkStandInSettings{});
    // This second wrapper shares the application, so one step runs its start too, under the same
    // account number.
    auto other = std::make_shared<TheoremReachWrapper>(bare, application, profile, std::make_shared<SurveySdkSettings>());
    auto table = SurveySettingsDatabase::ReadJson(R"({"_surveysSettingsVo":{}})");
    other->Configure(*table);
    application->Step(0.016f);
    EXPECT_EQ(bare->Calls().front(), "start user=4711 without an api key");
    EXPECT_TRUE(log.Contains("No TheoremReach API key is set"));
}

TEST_F(TheoremReachWrapperTest, ACreditedSurveyRaisesTheRewardEventWithItsQuantity) {
    std::vector<float> rewards;
    const auto id = wrapper->AddOnSurveyReward([&](float amount) { rewards.push_back(amount); });
    Configure();
    application->Step(0.016f);
    wrapper->ShowOfferWall();
    ASSERT_TRUE(sdk->CompleteSurvey(30));
    // The credit goes through the web service, so the reward is checked only after Update has let
    // the reply through.
    web->Update();
    EXPECT_EQ(rewards, std::vector<float>{30.0f});

    wrapper->RemoveOnSurveyReward(id);
    // The survey is still credited; only the callback is gone, so the count stays at 1.
    ASSERT_TRUE(sdk->CompleteSurvey(30));
    web->Update();
    EXPECT_EQ(rewards.size(), 1u) << "a removed callback hears nothing";
}

TEST_F(TheoremReachWrapperTest, AQuantityThatIsNotANumberIsRaisedAsZero) {
    struct Case {
        std::string text;
        float amount;
    };
    // The whole text must be a finite number that fits a float. "3x" gives 0 and not 3, "1e999"
    // and a hundred ones are too large, and "nan" is refused although C parsers accept it.
    const std::vector<Case> cases = {{"12.5", 12.5f}, {"7", 7.0f},       {"abc", 0.0f}, {"", 0.0f},
                                     {"3x", 0.0f},    {"1e999", 0.0f},  {"nan", 0.0f}, {std::string(100, '1'), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<float> rewards;
        const auto id = wrapper->AddOnSurveyReward([&](float amount) { rewards.push_back(amount); });
        wrapper->OnReward(c.text);
        // The callback refers to this iteration's vector, so it is removed before an assertion can
        // leave the test.
        wrapper->RemoveOnSurveyReward(id);
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_FLOAT_EQ(rewards[0], c.amount);
    }
}

TEST_F(TheoremReachWrapperTest, TheSdkPausesAndResumesWithTheApplicationsFocusOnceStarted) {
    application->SetFocus(false);
    EXPECT_TRUE(sdk->Calls().empty()) << "nothing reaches an SDK that has not started";
    // Focus is given back before the start, so the later pause comes from a fresh loss of focus.
    application->SetFocus(true);
    Configure();
    application->Step(0.016f);
    application->SetFocus(false);
    EXPECT_TRUE(sdk->IsPaused());
    application->SetFocus(true);
    EXPECT_FALSE(sdk->IsPaused());
    EXPECT_EQ(sdk->Calls().back(), "resume");
}

}  // namespace
}  // namespace tindrel::testing
