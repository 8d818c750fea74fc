// A survey reward played headless against the local backend served in this
// process over loopback HTTP: the SDK stand-in reports the finished survey to
// the backend's reward route, the backend credits it, and the game learns the
// new balance from the backend.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/profile/PlayerProfile.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/sdk/surveys/SurveySdkStandIn.h"
#include "tests/app/HeadlessGameAgainstBackend.h"
#include "webapi/api/ValtorApi.h"

namespace tindrel::testing {
namespace {

class SurveysAgainstLocalBackend : public GameAgainstLocalBackend {
protected:
    // Read when the game scene is composed, after the fixture has started the game.
    ScopedEnvironment SurveySecret{"TINDREL_SURVEY_SECRET", LocalSurveySecret};
};

TEST_F(SurveysAgainstLocalBackend, AFinishedSurveyIsCreditedByTheBackendAndTheGameReadsTheBalanceBack) {
    ASSERT_TRUE(Until([&] { return Composition.IsPlayable(); }));
    di::Container* game = Game();
    ASSERT_TRUE(game);
    ASSERT_TRUE(Settle());
    const Balances before = Server();
    ASSERT_EQ(Client(), before);

    game->Bus().Fire(SignalWindowOpen(std::string("SurveysWindow")));
    ASSERT_TRUE(Until([&] { return TopWindow() == "Surveys"; })) << TopWindow();
    ASSERT_TRUE(Click("SurveyItemButton"));
    auto sdk = game->Resolve<sdk::SurveySdkStandIn>();
    ASSERT_TRUE(sdk->IsRewardCenterOpen());

    // The SDK knows the player by the account's number, never by the login token.
    const int32_t account = game->Resolve<PlayerProfile>()->ReferralCode;
    ASSERT_GT(account, 0);
    EXPECT_EQ(sdk->UserId(), std::to_string(account));
    const std::string token = game->Resolve<ValtorApi>()->Token();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(sdk->UserId().find(token), std::string::npos);

    ASSERT_TRUE(sdk->CompleteSurvey(30));
    ASSERT_TRUE(Until([&] { return TopWindow() == "SurveyReward"; })) << TopWindow();
    EXPECT_EQ(Server().Hard, before.Hard + 30) << "the backend credited the survey once";
    EXPECT_EQ(Client().Hard, before.Hard) << "the client adds nothing itself";
    ASSERT_TRUE(Until([&] { return Client().Hard == before.Hard + 30; })) << "the token validation brings the balance";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Client(), Server());
}

}  // namespace
}  // namespace tindrel::testing
