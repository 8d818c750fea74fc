/*
 * Checks three account services that turn backend replies or profile data into a decision: whether
 * to load a remote save, whether to return to the menu, and whether to share a referral link.
 * Recording doubles replace the API and the level loader, so the tests fire the reply signals by
 * hand and then read counters, stored keys or collected answers. Signals are declared on the bus
 * before they are used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/account/GameUnlinkDeviceService.h"
#include "economy/account/ReferralSystemManager.h"
#include "economy/account/RestoreSavesService.h"
#include "foundation/signals/SignalReferralIdLink.h"
#include "foundation/signals/SignalRetrieveServerProgress.h"
#include "foundation/signals/SignalTokenValidationError.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "tests/support/foundation/RecordingLoadLevelService.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {
namespace {

// Service comes last because it is built from the four members above it. Backup is shared with it,
// so a test can see the backup permission from outside the service.
struct RestoreRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<DataService> Data = std::make_shared<DataService>(std::make_shared<prefs::MemoryPlayerPrefs>());
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    std::shared_ptr<RemoteBackupState> Backup = std::make_shared<RemoteBackupState>();
    std::shared_ptr<RestoreSavesService> Service = std::make_shared<RestoreSavesService>(Bus, Data, Api, Backup);

    RestoreRig() {
        Bus->DeclareSignal<SignalRetrieveServerProgress>();
        Service->Initialize();
    }
    ~RestoreRig() { Service->Dispose(); }
};

TEST(RestoreSavesService, TheCheckSettlesTheQuestionOrTurnsBackupsOff) {
    struct Case {
        const char* name;
        ValtorApiErrorCode code;
        bool loadRemote, settled, canBackUp;
    };
    const Case cases[] = {
        {"a remote save is loaded", ValtorApiErrorCode::Success, true, true, true},
        {"no remote save yet: local, and settled", ValtorApiErrorCode::SaveDataNotFound, false, true, true},
        {"any other error: local, asked again, no backups", ValtorApiErrorCode::UnknownError, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps a stored ProgressIsRestored key or a backup flag from
        // leaking into the next one.
        RestoreRig rig;
        std::vector<bool> answers;
        // CheckProgress only sends the request here; the answer arrives once the reply signal is
        // fired below.
        rig.Service->CheckProgress([&](bool loadRemote) { answers.push_back(loadRemote); });
        EXPECT_EQ(rig.Api->Count("RetrieveProgress"), 1u);
        rig.Bus->Fire(SignalRetrieveServerProgress(c.code, "", ""));
        rig.Bus->Fire(SignalRetrieveServerProgress(c.code, "", ""));  // the callback runs once
        EXPECT_EQ(answers, std::vector<bool>{c.loadRemote});
        // Has and GetBool are both checked because an unsettled check must leave the key
        // unwritten, not write false. With UnknownError neither holds, while SaveDataNotFound
        // stores true even though the local save is used.
        EXPECT_EQ(rig.Data->Has(StoredKeys::ProgressIsRestored), c.settled);
        EXPECT_EQ(rig.Data->GetBool(StoredKeys::ProgressIsRestored), c.settled);
        // The service and the shared state must give the same answer.
        EXPECT_EQ(rig.Service->IsCanBackUp(), c.canBackUp);
        EXPECT_EQ(rig.Backup->IsCanBackUp(), c.canBackUp);
    }
}

TEST(GameUnlinkDeviceService, OnlyAnUnknownDeviceLeavesForTheMenu) {
    auto bus = std::make_shared<di::SignalBus>();
    bus->DeclareSignal<SignalTokenValidationError>();
    auto loader = std::make_shared<RecordingLoadLevelService>();
    GameUnlinkDeviceService service(bus, loader);
    service.Initialize();
    // An error other than NoDeviceId keeps the player where they are.
    bus->Fire(SignalTokenValidationError(ValtorApiErrorCode::UnknownError));
    EXPECT_EQ(loader->MenuLoads, 0);
    bus->Fire(SignalTokenValidationError(ValtorApiErrorCode::NoDeviceId));
    EXPECT_EQ(loader->MenuLoads, 1);
    service.Dispose();
    // The same signal raised the count before Dispose, so a count still at 1 shows that the
    // service no longer reacts.
    bus->Fire(SignalTokenValidationError(ValtorApiErrorCode::NoDeviceId));
    EXPECT_EQ(loader->MenuLoads, 1);
}

TEST(ReferralSystemManager, SharesTheLinkOnlyWhenThereIsOne) {
    auto bus = std::make_shared<di::SignalBus>();
    bus->DeclareSignal<SignalReferralIdLink>();
    auto profile = std::make_shared<PlayerProfile>();
    ReferralSystemManager manager(bus, profile);
    std::vector<std::string> shared;
    auto subscription = bus->Subscribe<SignalReferralIdLink>([&](const SignalReferralIdLink& s) {
        shared.push_back(std::to_string(static_cast<int>(s.SocialNetworkType)) + " " + s.Link);
    });
    // The profile has no link yet, so this call must fire nothing; a signal would appear as an
    // entry starting with 1.
    manager.GetReferralIdLinkWhithoutPromt(1);
    // The manager shares this profile object, so a link set after its construction is picked up by
    // the next call.
    profile->ReferralLink = "https://example.org/r/42";
    manager.GetReferralIdLinkWhithoutPromt(2);
    EXPECT_EQ(shared, std::vector<std::string>{"2 https://example.org/r/42"});
}

}  // namespace
}  // namespace tindrel::testing
