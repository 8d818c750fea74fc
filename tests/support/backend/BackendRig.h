#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backend/facade/ValtorApiManager.h"
#include "foundation/records/MembershipId.h"
#include "foundation/utils/Holder.h"
#include "platform/di/Container.h"
#include "platform/engine/IDeviceInfo.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/rx/Scheduler.h"
#include "platform/web/FakeWebRequestService.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/webapi/BackendTestPeer.h"
#include "tests/support/webapi/MemoryWebApiAssets.h"

namespace tindrel::testing {

// The project's and the game scene's signals on one bus, with the window
// framework's two, as the backend services meet them in the game scene.
class BackendSignals {
public:
    BackendSignals();
    std::shared_ptr<di::SignalBus> Bus;

private:
    di::Container _container;
};

// A device whose identifier is fixed, or cannot be read.
class FixedDeviceInfo final : public engine::IDeviceInfo {
public:
    std::string Id = "0123456789abcdef0123456789abcdef";
    bool Unreadable = false;

    std::string DeviceUniqueIdentifier() override;
    engine::SystemLanguage Language() const override { return engine::SystemLanguage::English; }
    std::string PlatformName() const override { return "Linux"; }
};

// The backend facade over the real client. Either over a scripted transport
// (an https domain nothing answers unless told), or over a real transport to
// the loopback test peer serving the fixtures of a folder.
class FacadeRig {
public:
    FacadeRig();
    explicit FacadeRig(const std::filesystem::path& peerFixtures);

    // Stores that login token (the peer's by default) and initializes the facade.
    void SignIn(const std::string& token = BackendTestPeer::IssuedToken);
    // Initializes the facade with no token stored.
    void StartSignedOut();

    // One frame of the transport and the timers.
    void Frame(float seconds = 0.0f);
    // Frames, with short real waits for the peer, until done holds; false after a generous limit.
    bool Until(const std::function<bool()>& done);

    BackendSignals Signals;
    std::shared_ptr<di::SignalBus>& Bus = Signals.Bus;
    std::unique_ptr<BackendTestPeer> Peer;
    std::unique_ptr<web::IWebRequestService> Service;
    web::FakeWebRequestService* Fake = nullptr;
    prefs::MemoryPlayerPrefs Prefs;
    MemoryWebApiAssets Assets;
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Holder<MembershipId>> Membership = std::make_shared<Holder<MembershipId>>();
    std::shared_ptr<FixedDeviceInfo> Device = std::make_shared<FixedDeviceInfo>();
    std::shared_ptr<ValtorApi> Api;
    std::shared_ptr<ValtorApiManager> Facade;

private:
    void Build();
};

// The folder of the game-side backend fixtures (replies/<path word>.json).
// Only the test binaries know the source folder.
#ifdef TINDREL_SOURCE_DIR
inline std::filesystem::path GameFixturesDir() {
    return std::filesystem::path(TINDREL_SOURCE_DIR) / "tests" / "fixtures" / "backend" / "game";
}
#endif

}  // namespace tindrel::testing
