#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/surveys/SurveySdkStandIn.h"
#include "platform/web/FakeWebRequestService.h"

namespace tindrel::sdk {
namespace {

constexpr const char* RewardUrl = "http://127.0.0.1:9/survey/reward";
constexpr const char* Secret = "shared-secret-value";
constexpr const char* ApiKey = "api-key-value";

class RecordingListener final : public ISurveySdkListener {
public:
    void OnReward(const std::string& quantity) override { Rewards.push_back(quantity); }
    std::vector<std::string> Rewards;
};

class SurveySdkStandInTest : public ::testing::Test {
public:
    SurveySdkStandInTest() { web->When(web::WebMethod::Post, RewardUrl).Reply(200, R"({"Status":0})"); }

    SurveySdkStandIn& Sdk(SurveySdkStandInSettings settings = {RewardUrl, Secret}) {
        int next = 0;
        sdk = std::make_unique<SurveySdkStandIn>(web, std::move(settings),
                                                 [next]() mutable { return "tx" + std::to_string(++next); });
        return *sdk;
    }
    SurveySdkStandIn& Opened() {
        SurveySdkStandIn& opened = Sdk();
        opened.Start(ApiKey, "4711");
        opened.SetListener("TheoremReachWrapper", listener);
        opened.ShowRewardCenter();
        return opened;
    }

    std::shared_ptr<web::FakeWebRequestService> web = std::make_shared<web::FakeWebRequestService>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::unique_ptr<SurveySdkStandIn> sdk;
};

TEST_F(SurveySdkStandInTest, AFinishedSurveyIsReportedWithTheSecretAndHeardOnlyOnceCredited) {
    core::LogCapture log;
    SurveySdkStandIn& opened = Opened();
    ASSERT_TRUE(opened.CompleteSurvey(25));

    const auto requests = web->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Method, web::WebMethod::Post);
    EXPECT_EQ(requests[0].Url, RewardUrl);
    EXPECT_NE(std::find(requests[0].Headers.begin(), requests[0].Headers.end(),
                        std::pair<std::string, std::string>(SurveySdkStandIn::SecretHeader, Secret)),
              requests[0].Headers.end());
    const json::Json body = json::Parse(requests[0].Body);
    EXPECT_EQ(body.at("UserId"), "4711");
    EXPECT_EQ(body.at("TransactionId"), "tx1");
    EXPECT_EQ(body.at("Amount"), 25);
    EXPECT_TRUE(listener->Rewards.empty()) << "heard before the backend answered";

    web->Update();
    EXPECT_EQ(listener->Rewards, std::vector<std::string>{"25"});

    // Neither the key nor the secret shows in the calls or the log.
    for (const std::string& call : opened.Calls()) {
        EXPECT_EQ(call.find(ApiKey), std::string::npos) << call;
        EXPECT_EQ(call.find(Secret), std::string::npos) << call;
    }
    EXPECT_FALSE(log.Contains(ApiKey));
    EXPECT_FALSE(log.Contains(Secret));
}

TEST_F(SurveySdkStandInTest, EachSurveyHasATransactionOfItsOwn) {
    SurveySdkStandIn& opened = Opened();
    ASSERT_TRUE(opened.CompleteSurvey(5));
    ASSERT_TRUE(opened.CompleteSurvey(5));
    const auto requests = web->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(json::Parse(requests[0].Body).at("TransactionId"), json::Parse(requests[1].Body).at("TransactionId"));
    EXPECT_NE(SurveySdkStandIn::RandomTransactionId(), SurveySdkStandIn::RandomTransactionId());
    EXPECT_EQ(SurveySdkStandIn::RandomTransactionId().size(), 32u);
}

TEST_F(SurveySdkStandInTest, NoSurveyIsFinishedWhenTheSdkCannotTakeOne) {
    struct Case {
        const char* name;
        std::function<bool(SurveySdkStandInTest&)> complete;
    };
    const std::vector<Case> cases = {
        {"not started", [](SurveySdkStandInTest& t) { return t.Sdk().CompleteSurvey(5); }},
        {"reward centre never opened",
         [](SurveySdkStandInTest& t) {
             SurveySdkStandIn& s = t.Sdk();
             s.Start(ApiKey, "1");
             return s.CompleteSurvey(5);
         }},
        {"paused",
         [](SurveySdkStandInTest& t) {
             SurveySdkStandIn& s = t.Opened();
             s.Pause();
             return s.CompleteSurvey(5);
         }},
        {"no quantity", [](SurveySdkStandInTest& t) { return t.Opened().CompleteSurvey(0); }},
        {"no secret",
         [](SurveySdkStandInTest& t) {
             SurveySdkStandIn& s = t.Sdk({RewardUrl, ""});
             s.Start(ApiKey, "1");
             s.ShowRewardCenter();
             return s.CompleteSurvey(5);
         }},
        {"no reward route",
         [](SurveySdkStandInTest& t) {
             SurveySdkStandIn& s = t.Sdk({"", Secret});
             s.Start(ApiKey, "1");
             s.ShowRewardCenter();
             return s.CompleteSurvey(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::LogCapture log;
        web->ClearRequests();
        EXPECT_FALSE(c.complete(*this));
        EXPECT_TRUE(web->Requests().empty());
    }
    // Resumed, it takes surveys again.
    SurveySdkStandIn& s = Opened();
    s.Pause();
    s.Resume();
    EXPECT_TRUE(s.CompleteSurvey(5));
}

TEST_F(SurveySdkStandInTest, ARewardTheBackendDidNotCreditIsNeverHeard) {
    struct Case {
        const char* name;
        std::function<void(web::FakeWebRequestService::Rule&)> answer;
    };
    const std::vector<Case> cases = {
        {"refused secret", [](web::FakeWebRequestService::Rule& r) { r.Reply(401, "{}"); }},
        {"replayed transaction", [](web::FakeWebRequestService::Rule& r) { r.Reply(409, "{}"); }},
        {"no connection", [](web::FakeWebRequestService::Rule& r) { r.NetworkError(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::LogCapture log;
        listener->Rewards.clear();
        c.answer(web->When(web::WebMethod::Post, RewardUrl).Once());
        ASSERT_TRUE(Opened().CompleteSurvey(5));
        web->Update();
        EXPECT_TRUE(listener->Rewards.empty());
    }
}

TEST_F(SurveySdkStandInTest, ARewardForAListenerOrStandInThatIsGoneIsDropped) {
    core::LogCapture log;
    ASSERT_TRUE(Opened().CompleteSurvey(5));
    listener.reset();
    EXPECT_NO_THROW(web->Update());

    listener = std::make_shared<RecordingListener>();
    ASSERT_TRUE(Opened().CompleteSurvey(5));
    sdk.reset();
    EXPECT_NO_THROW(web->Update());
    EXPECT_TRUE(listener->Rewards.empty());
}

}  // namespace
}  // namespace tindrel::sdk
