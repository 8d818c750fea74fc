/*
 * Checks the service that connects the game's log to the shipper. Initialize decides from the
 * settings whether to ship at all and starts taking log lines, Tick brings in the current network
 * state, and Dispose sends what is left and stops. The rig builds the service over a recording
 * transport, and the tests read the address and the body of what was posted, or the logged reason
 * why nothing was.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "monetisation/logs/LogglyService.h"
#include "platform/core/Log.h"
#include "platform/engine/HeadlessReachability.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/support/web/GatedBlockingTransport.h"
#include "tests/support/webapi/MemoryWebApiAssets.h"
#include "webapi/api/ValtorApi.h"
#include "webapi/settings/WebApiSettings.h"

namespace tindrel::testing {
namespace {

// The fixed identifier lets the first test look for its mask in the posted text.
constexpr const char* Device = "0123456789abcdef0123456789abcdef";

class FixedDevice final : public engine::IDeviceInfo {
public:
    std::string DeviceUniqueIdentifier() override { return Device; }
    engine::SystemLanguage Language() const override { return engine::SystemLanguage::English; }
    std::string PlatformName() const override { return "Linux"; }
};

// The sender as the project container makes it, over a recording transport.
struct LogglyRig {
    LogglyRig(std::string token, std::string address) {
        // The settings are filled before the service is made from them, but the service reads the
        // address later: the first test still changes it before Initialize.
        Setting->token = std::move(token);
        Setting->address = std::move(address);
        Api = std::make_shared<ValtorApi>(Web, Prefs, Assets);
        Service = std::make_shared<LogglyService>(Setting, Transport, std::make_shared<FixedDevice>(), Reachability,
                                                  Api, std::make_shared<WebApiSettings>(Assets.LoadSettings()));
    }
    // The tests dispose of the service themselves to flush it, so this is a second call, which
    // Dispose has to bear.
    ~LogglyRig() { Service->Dispose(); }

    core::LogCapture Log;
    web::FakeWebRequestService Web;
    prefs::MemoryPlayerPrefs Prefs;
    MemoryWebApiAssets Assets{"http://127.0.0.1:9/"};
    std::shared_ptr<LogglySetting> Setting = std::make_shared<LogglySetting>();
    std::shared_ptr<GatedBlockingTransport> Transport = std::make_shared<GatedBlockingTransport>();
    std::shared_ptr<engine::HeadlessReachability> Reachability = std::make_shared<engine::HeadlessReachability>();
    std::shared_ptr<ValtorApi> Api;
    std::shared_ptr<LogglyService> Service;
};

TEST(LogglyService, ShipsTheLogFromInitialisationToDisposalWithTheClientsSecretsMasked) {
    LogglyRig rig("intake-token", "");
    rig.Setting->address = "http://127.0.0.1:9";
    // Written before Initialize, so it must not appear in the body.
    core::Log::Info("Before", "not subscribed yet");
    rig.Service->Initialize();
    ASSERT_TRUE(rig.Service->IsShipping());
    rig.Reachability->Set(engine::NetworkReachability::NotReachable);
    // The change of network reaches the records through Tick, so it has to run before the line is
    // logged for "NoInternet" to appear.
    rig.Service->Tick();
    // Holds three secrets, the backend key, the device identifier and the intake token; each
    // becomes its own "***" in the expected message.
    core::Log::Warning("Api", std::string("key ") + BackendTestPeer::Key + " device " + Device + " intake-token");
    rig.Service->Dispose();
    core::Log::Info("After", "disposed");

    const auto sent = rig.Transport->Sent();
    // Dispose posts the one line still waiting, so it must come before the transport is read.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Url, "http://127.0.0.1:9/inputs/intake-token/tag/http");
    EXPECT_EQ(sent[0].Body.find("Before"), std::string::npos);
    EXPECT_EQ(sent[0].Body.find("After"), std::string::npos);
    EXPECT_NE(sent[0].Body.find(R"("networkType":"NoInternet")"), std::string::npos);
    EXPECT_NE(sent[0].Body.find(R"("message":"[Api] key *** device *** ***")"), std::string::npos) << sent[0].Body;
    EXPECT_EQ(rig.Service->Counts().Sent, 1);
}

TEST(LogglyService, TheAddressIsTheBackendsDomainUnlessSetAndCarriesTheTokenEncoded) {
    LogglyRig rig("a b/c", "");
    rig.Service->Initialize();
    core::Log::Error("Api", "a line");
    rig.Service->Dispose();
    ASSERT_EQ(rig.Transport->Sent().size(), 1u);
    // With no address set, the domain comes from the backend's assets. The token's space becomes
    // %20 and its slash %2F, which keeps the token a single segment of the path.
    EXPECT_EQ(rig.Transport->Sent()[0].Url, "http://127.0.0.1:9/inputs/a%20b%2Fc/tag/http");
}

TEST(LogglyService, WithoutATokenOrWithAPlainRemoteAddressNothingIsSent) {
    struct Case {
        const char* Token;
        const char* Address;
        const char* Logged;
    };
    // The first row fails on the missing token. The second has a token but a plain http address on
    // another host, which is refused, while the tests above use plain http to the local machine
    // and are accepted.
    for (const Case c : {Case{"", "", "Remote logs are off: no intake token is set"},
                         Case{"t", "http://intake.example/", "Remote logs are off: the intake address is refused"}}) {
        LogglyRig rig(c.Token, c.Address);
        rig.Service->Initialize();
        EXPECT_FALSE(rig.Service->IsShipping()) << c.Logged;
        EXPECT_TRUE(rig.Log.Contains(c.Logged));
        core::Log::Error("Api", "a line");
        rig.Service->Dispose();
        EXPECT_TRUE(rig.Transport->Sent().empty()) << c.Logged;
    }
}

}  // namespace
}  // namespace tindrel::testing
