/*
 * Builds the backend facade over either a scripted transport or a real one talking to a local test
 * peer, and moves it on by hand. Both constructors choose the transport and then share Build; a
 * sign-in method has to follow, since that is what initializes the facade.
 */
#include "tests/support/backend/BackendRig.h"

#include <chrono>
#include <thread>

#include "foundation/signals/SignalDeclarations.h"
#include "foundation/signals/SignalWindowBack.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Exceptions.h"
#include "platform/web/CurlWebRequestService.h"

namespace tindrel::testing {

BackendSignals::BackendSignals() {
    DeclareProjectSignals(_container);
    DeclareGameSignals(_container);
    _container.DeclareSignal<SignalWindowOpen>();
    _container.DeclareSignal<SignalWindowBack>();
    // Shares the container's bus, which lives as long as this object.
    Bus = std::shared_ptr<di::SignalBus>(std::shared_ptr<void>(), &_container.Bus());
}

std::string FixedDeviceInfo::DeviceUniqueIdentifier() {
    if (Unreadable) throw core::Exception("[DeviceInfo] The device identifier cannot be stored");
    return Id;
}

FacadeRig::FacadeRig() : Assets("https://backend.invalid/") {
    auto fake = std::make_unique<web::FakeWebRequestService>();
    // The plain pointer is taken before ownership moves to Service, and is valid as long as
    // Service keeps this transport.
    Fake = fake.get();
    Service = std::move(fake);
    Build();
}

FacadeRig::FacadeRig(const std::filesystem::path& peerFixtures)
    : Peer(std::make_unique<BackendTestPeer>(peerFixtures)), Assets(Peer->Domain()) {
    Service = std::make_unique<web::CurlWebRequestService>();
    Build();
}

// Service must be set by now, as it is dereferenced here; Api comes first because the facade takes
// it.
void FacadeRig::Build() {
    Api = std::make_shared<ValtorApi>(*Service, Prefs, Assets);
    Facade = std::make_shared<ValtorApiManager>(Bus, Analytics, Membership, Api, Device, Scheduler);
}

void FacadeRig::SignIn(const std::string& token) {
    // Stored before Initialize, so the token is already there when the facade starts.
    Prefs.SetString("ValtorApi.Token", token);
    Facade->Initialize();
}

void FacadeRig::StartSignedOut() { Facade->Initialize(); }

void FacadeRig::Frame(float seconds) {
    Service->Update();
    Scheduler->Update(seconds, seconds);
}

// Runs at least one frame before the first check. Frames pass zero seconds, so the scheduler's
// time stands still however long the real wait is.
bool FacadeRig::Until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        Frame();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

}  // namespace tindrel::testing
