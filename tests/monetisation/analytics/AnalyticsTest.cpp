#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "monetisation/analytics/AnalyticsWrapper.h"
#include "monetisation/analytics/AppMetricaManager.h"
#include "monetisation/analytics/AppMetricaSdkStandIn.h"
#include "monetisation/analytics/DevToDevManager.h"
#include "monetisation/analytics/DevToDevSdkStandIn.h"
#include "monetisation/analytics/FirebaseAnalyticsMananger.h"
#include "monetisation/analytics/FirebaseAnalyticsSdkStandIn.h"
#include "platform/core/Log.h"
#include "tests/support/backend/BackendRig.h"

namespace tindrel::testing {
namespace {

using Lines = std::vector<std::string>;

// The fan-out over the three back ends and their SDK stand-ins, signed in
// with a known login token.
struct AnalyticsRig {
    AnalyticsRig() {
        facade.SignIn(Token);
        wrapper = std::make_shared<AnalyticsWrapper>(
            std::vector<std::shared_ptr<IAnalyticsManager>>{std::make_shared<AppMetricaManager>(appMetrica),
                                                            std::make_shared<DevToDevManager>(devToDev, settings),
                                                            std::make_shared<FirebaseAnalyticsMananger>(firebase)},
            facade.Api);
    }
    static constexpr const char* Token = "tok-5e3f9a";
    FacadeRig facade;
    std::shared_ptr<AppMetricaSdkStandIn> appMetrica = std::make_shared<AppMetricaSdkStandIn>();
    std::shared_ptr<DevToDevSdkStandIn> devToDev = std::make_shared<DevToDevSdkStandIn>();
    std::shared_ptr<FirebaseAnalyticsSdkStandIn> firebase = std::make_shared<FirebaseAnalyticsSdkStandIn>();
    std::shared_ptr<DevToDevAnalyticSettingDatabase> settings = std::make_shared<DevToDevAnalyticSettingDatabase>();
    std::shared_ptr<AnalyticsWrapper> wrapper;
};

// One call on the wrapper and the lines it must leave at each back end. An empty list means that
// the back end gets nothing, as DevToDev does for errors.
struct FanOutCase {
    const char* Name;
    std::function<void(IAnalyticsWrapper&)> Send;
    Lines AppMetrica;
    Lines DevToDev;
    Lines Firebase;
};

class AnalyticsFanOut : public ::testing::TestWithParam<FanOutCase> {};

TEST_P(AnalyticsFanOut, EachBackEndGetsTheCallInItsOwnForm) {
    const FanOutCase& c = GetParam();
    // A new rig for each case, so the recorded calls hold this case's lines alone.
    AnalyticsRig rig;
    c.Send(*rig.wrapper);
    EXPECT_EQ(rig.appMetrica->Calls.Lines(), c.AppMetrica);
    EXPECT_EQ(rig.devToDev->Calls.Lines(), c.DevToDev);
    EXPECT_EQ(rig.firebase->Calls.Lines(), c.Firebase);
}

// The letter after a number tells its type as the back end got it: the float 2.5 stays "2.5f" for
// AppMetrica and becomes the double "2.5d" for the other two. Firebase also turns dots into
// underscores, in event and parameter names alike, and widens the int32 3 to "3L". For errors,
// AppMetrica's name takes in the first eight characters of a trace longer than ten: ten characters
// leave "Boom", eleven give "Boom01234567".
INSTANTIATE_TEST_SUITE_P(
    Events, AnalyticsFanOut,
    ::testing::Values(
        FanOutCase{"WithoutParameters", [](IAnalyticsWrapper& a) { a.Event(EventKey::FirstStartAuth); },
                   {"event first.start.auth"}, {"event first.start.auth"}, {"event first_start_auth"}},
        FanOutCase{"OneNumber", [](IAnalyticsWrapper& a) { a.Event(EventKey::GameMeters, 2.5f); },
                   {"event game.meters value=2.5f"}, {"event game.meters double=2.5d"},
                   {"event game_meters parameter=2.5d"}},
        FanOutCase{"LevelUpAsText",
                   [](IAnalyticsWrapper& a) { a.Event(EventKey::LevelUp, {{"lvl", std::string("7")}}); },
                   {"event player.level lvl=\"7\""}, {"event player.level lvl=\"7\""},
                   {"event player_level lvl=\"7\""}},
        FanOutCase{"DottedIntegerName", [](IAnalyticsWrapper& a) { a.Event(EventKey::ShopBuy, {{"a.b", int32_t{3}}}); },
                   {"event shop.buy a.b=3i"}, {"event shop.buy a.b=3i"}, {"event shop_buy a_b=3L"}},
        FanOutCase{"WideAndOddValues",
                   [](IAnalyticsWrapper& a) {
                       // 1 << 40 is 1099511627776, too large for an int32. In a parameter map
                       // Firebase replaces the int64, the bool and the double with a fixed text,
                       // DevToDev does so only for the bool, and AppMetrica records the bool as
                       // "?".
                       a.Event(EventKey::InappBuy, {{"big", int64_t{1} << 40}, {"odd", std::any(true)}, {"x", 1.5}});
                   },
                   {"event inapp.buy big=1099511627776L odd=? x=1.5d"},
                   {"event inapp.buy big=1099511627776L odd=\"Unknown parameter for event!\" x=1.5d"},
                   {"event inapp_buy big=\"Unknown paramter for event!\" odd=\"Unknown paramter for event!\" "
                    "x=\"Unknown paramter for event!\""}},
        FanOutCase{"EmptyMap", [](IAnalyticsWrapper& a) { a.Event(EventKey::Test, AnalyticsParameters{}); },
                   {"event game.test"}, {"event game.test"}, {"event game_test"}},
        FanOutCase{"ShortTrace", [](IAnalyticsWrapper& a) { a.Error("Boom", "0123456789"); },
                   {"error Boom | 0123456789"}, {}, {"event Condition: Boom \n StackTrace: 0123456789"}},
        FanOutCase{"LongTrace", [](IAnalyticsWrapper& a) { a.Error("Boom", "0123456789A"); },
                   {"error Boom01234567 | 0123456789A"}, {}, {"event Condition: Boom \n StackTrace: 0123456789A"}}),
    [](const ::testing::TestParamInfo<FanOutCase>& info) { return std::string(info.param.Name); });

TEST(AnalyticsWrapperTest, TheLoginTokenNeverLeavesTheGame) {
    AnalyticsRig rig;
    const std::string url = std::string("https://api.example/auth?json={\"Token\":\"") + AnalyticsRig::Token + "\"}";
    // Together the two calls put the token in an error's condition, in its trace, in a parameter's
    // value and in a parameter's name, so each of these ways out is tried.
    rig.wrapper->Error("[WebRequest] failed " + url, std::string("at Send(") + AnalyticsRig::Token + ")");
    rig.wrapper->Event(EventKey::UnlinkError, {{"data", url}, {AnalyticsRig::Token, std::string("x")}});

    std::string everything;
    for (const Lines& lines : {rig.appMetrica->Calls.Lines(), rig.devToDev->Calls.Lines(), rig.firebase->Calls.Lines()}) {
        for (const std::string& line : lines) everything += line + "\n";
    }
    EXPECT_EQ(everything.find(AnalyticsRig::Token), std::string::npos) << everything;
    // The mask must be present too; without this check, a wrapper that sent nothing at all would
    // also pass.
    EXPECT_NE(everything.find("***"), std::string::npos);
}

TEST(AnalyticsWrapperTest, WithoutBackEndsEveryCallOnlyLogs) {
    FacadeRig facade;
    // With no managers in the list, each of the four calls below must log the same line and return
    // without failing.
    AnalyticsWrapper wrapper({}, facade.Api);
    core::LogCapture log;
    wrapper.Event(EventKey::Test);
    wrapper.Event(EventKey::Test, 1.0f);
    wrapper.Event(EventKey::Test, AnalyticsParameters{{"a", 1}});
    wrapper.Error("c", "s");
    EXPECT_EQ(log.Lines(), Lines(4, "[AnalyticsWrapper] Analytics manager not initialized"));
}

TEST(DevToDevManagerTest, StartsItsSdkWithTheKeysAndLoggingOnlyInDebugMode) {
    for (const bool debug : {false, true}) {
        auto sdk = std::make_shared<DevToDevSdkStandIn>();
        auto settings = std::make_shared<DevToDevAnalyticSettingDatabase>();
        // Both key pairs are filled in, and the expected line names "app-1", so the test also
        // shows that the Android pair is the one used.
        settings->androidKeys = {"app-1", "secret-1"};
        settings->iosKeys = {"ios-app", "ios-secret"};
        settings->debugMode = debug;
        DevToDevManager(sdk, settings).Initialize();
        // Order matters here: in debug mode logging is switched on before the SDK is initialised.
        const Lines expected = debug ? Lines{"logging on", "initialize app-1"} : Lines{"initialize app-1"};
        EXPECT_EQ(sdk->Calls.Lines(), expected);
    }
}

TEST(EventKeyTest, TheTableHoldsFiftyFiveDistinctNames) {
    std::set<std::string> names;
    // The set drops duplicates, so two keys with the same text would lower the count. The first
    // and last entries are checked as well, which pins both ends of the table's order.
    for (const EventKey* key : EventKey::All()) names.insert(key->ToString());
    EXPECT_EQ(names.size(), 55u);
    EXPECT_EQ(EventKey::All().front()->ToString(), "analyticscollector.initialize");
    EXPECT_EQ(EventKey::All().back()->ToString(), "inapp.buy");
}

}  // namespace
}  // namespace tindrel::testing
