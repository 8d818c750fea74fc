/*
 * Checks when ProfileSaveManager commits progress to the local store and when it sends a backup to
 * the backend. SaveRig joins the manager, a ProgressManager and a persistence rig to fakes for
 * currencies, collectors, tutorial and backup service, with a hand-driven scheduler in place of
 * the frame loop. Tests set up the fakes, call Initialize, then move time or fire signals on the
 * shared bus, and count the commits in the prefs and the documents the API received. Two tests
 * look past the counts: one reads the stored keys, the other reloads the profile from a reopened
 * folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "economy/counters/GameEventManager.h"
#include "economy/saving/ProfileSaveManager.h"
#include "foundation/storage/StoredKeys.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/content/settings/ServerSettingDatabase.h"
#include "foundation/signals/SignalAppFocus.h"
#include "foundation/signals/SignalUseSkill.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel::testing {
namespace {

// CanBackUp is read on every call, so a test can switch backups off on the object the manager
// already holds.
class FixedBackUp final : public IRestoreSavesService {
public:
    bool IsCanBackUp() override { return CanBackUp; }
    void CheckProgress(std::function<void(bool)>) override { NotUsedByTheseTests("[FixedBackUp] CheckProgress"); }
    bool CanBackUp = true;
};

// A local save every 3 s and a backup every 5 s unless a test sets other
// intervals before Start; one frame is one second.
struct SaveRig {
    // A test passes its own store when the saves must outlast the rig; with null, PersistenceRig
    // is default-built. The member initializers have run before this body, so Manager already
    // exists here, but the signals and intervals are in place before a test calls Initialize.
    explicit SaveRig(std::shared_ptr<prefs::IPlayerPrefs> store = nullptr)
        : Persistence(store ? PersistenceRig(store) : PersistenceRig()) {
        Persistence.Bus->DeclareSignal<SignalAppFocus>();
        Persistence.Bus->DeclareSignal<SignalUseSkill>();
        GameSettingVo game;
        game.GameSaveFrequency = 3;
        GameSettings->SetGameSetting(game);
        ServerSettingVo server;
        server.ProgressSaveFrequency = 5;
        ServerSettings->SetSetting(server);
    }
    // Runs while the members are still alive, so a final save made by Dispose can still reach the
    // prefs. A test that disposed the manager itself gets a second call here, which must do
    // nothing.
    ~SaveRig() { Manager->Dispose(); }

    // Must stay the first member: Progress and Manager below take its bus, loader and
    // serialization while they are being built.
    PersistenceRig Persistence;
    std::shared_ptr<PlayerProfile> Profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<FixedCurrencies> Currencies = std::make_shared<FixedCurrencies>();
    std::shared_ptr<CountingCollectors> Collectors = std::make_shared<CountingCollectors>();
    std::shared_ptr<GameSettingsDatabase> GameSettings = std::make_shared<GameSettingsDatabase>();
    std::shared_ptr<ServerSettingDatabase> ServerSettings = std::make_shared<ServerSettingDatabase>();
    std::shared_ptr<FixedBackUp> BackUp = std::make_shared<FixedBackUp>();
    std::shared_ptr<FixedTutorial> Tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<rx::Scheduler> Scheduler = std::make_shared<rx::Scheduler>();
    std::shared_ptr<ProgressManager> Progress = std::make_shared<ProgressManager>(
        Persistence.PlayerLoader, Currencies, Persistence.Serialization.Serialization, Profile, Collectors,
        Persistence.Bus);
    std::shared_ptr<ProfileSaveManager> Manager = std::make_shared<ProfileSaveManager>(
        Persistence.Bus, Progress, GameSettings, ServerSettings, BackUp, Tutorial, Scheduler);

    // The backend answers each backup within the second it was sent.
    void Seconds(int count) {
        // Time moves in single one-second updates because an interval of 0 saves once per update,
        // so ten seconds must be ten updates. The reply is fired after the update that sent the
        // backup, so the next tick finds that backup answered.
        for (int i = 0; i < count; ++i) {
            Scheduler->Update(1.0f, 1.0f);
            if (Persistence.RemotePlayer->IsSaving()) {
                Persistence.Bus->Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
            }
        }
    }
    // Counts commits, not keys: one local save writes the document and the counters and still adds
    // 1.
    int LocalSaves() const { return Persistence.Prefs->SaveCount(); }
    size_t RemoteSaves() const { return Persistence.Api->SavedProgress.size(); }
};

TEST(ProfileSaveManager, SavesLocallyAndBacksUpOnTheirIntervals) {
    struct Case {
        const char* name;
        int gameSave, backUp;
        bool tutorialComplete, canBackUp;
        int local;
        size_t remote;
    };
    // Over ten ticks, local saves at 3, 6 and 9 s give 3, and backups at 5 and 10 s give 2. A
    // backup adds nothing to the local count, otherwise the first row would show 5.
    const Case cases[] = {
        {"every 3 s locally, every 5 s remotely", 3, 5, true, true, 3, 2},
        {"before the tutorial nothing is saved", 3, 5, false, true, 0, 0},
        {"without backups local saves go on", 3, 5, true, false, 3, 0},
        {"an interval of 0 or less saves on every tick", 0, -2, true, true, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row starts both counts at zero. Its default intervals are replaced
        // before Initialize.
        SaveRig rig;
        GameSettingVo game;
        game.GameSaveFrequency = c.gameSave;
        rig.GameSettings->SetGameSetting(game);
        ServerSettingVo server;
        server.ProgressSaveFrequency = c.backUp;
        rig.ServerSettings->SetSetting(server);
        rig.Tutorial->Complete = c.tutorialComplete;
        rig.BackUp->CanBackUp = c.canBackUp;
        rig.Manager->Initialize();
        rig.Seconds(10);
        EXPECT_EQ(rig.LocalSaves(), c.local);
        EXPECT_EQ(rig.RemoteSaves(), c.remote);
    }
}

TEST(ProfileSaveManager, FocusGainSavesBothWaysFocusLossAndLeavingSaveLocally) {
    // Time stands still until the last step, so each count below comes from a signal or from
    // Dispose, not from an interval.
    SaveRig rig;
    rig.Manager->Initialize();
    rig.Persistence.Bus->Fire(SignalAppFocus(true));
    EXPECT_EQ(rig.LocalSaves(), 1);
    EXPECT_EQ(rig.RemoteSaves(), 1u);
    rig.Persistence.Bus->Fire(SignalAppFocus(false));
    EXPECT_EQ(rig.LocalSaves(), 2);
    EXPECT_EQ(rig.RemoteSaves(), 1u);
    rig.Manager->Dispose();
    EXPECT_EQ(rig.LocalSaves(), 3);
    // A timer still running would add three local saves in the ten seconds that follow, at 3, 6
    // and 9 s.
    rig.Manager->Dispose();  // the scene goes once
    rig.Seconds(10);         // and its timer with it
    EXPECT_EQ(rig.LocalSaves(), 3);
}

TEST(ProfileSaveManager, BeforeTheTutorialOnlyAUsedSkillSaves) {
    SaveRig rig;
    // With the tutorial incomplete, neither direction of focus nor Dispose may save, so the count
    // is still 0 after all three.
    rig.Tutorial->Complete = false;
    rig.Manager->Initialize();
    rig.Persistence.Bus->Fire(SignalAppFocus(false));
    rig.Persistence.Bus->Fire(SignalAppFocus(true));
    rig.Manager->Dispose();
    EXPECT_EQ(rig.LocalSaves(), 0);
    // Dispose ended the first run, so the manager has to be initialized again before it can hear
    // the skill signal.
    rig.Manager->Initialize();
    rig.Persistence.Bus->Fire(SignalUseSkill{});
    EXPECT_EQ(rig.LocalSaves(), 1);
    EXPECT_EQ(rig.RemoteSaves(), 0u);
}

// The real counters: a local save commits them with the document, once.
TEST(ProfileSaveManager, ALocalSaveCommitsTheDocumentAndTheCountersTogether) {
    SaveRig rig;
    // This ProgressManager is built by hand so that it gets the real counters in place of the
    // rig's CountingCollectors. Both write to the rig's store, which is why a single commit can
    // cover them.
    auto counters = std::make_shared<GameEventManager>(rig.Persistence.Store);
    counters->AddValueAllCollectors("merge", 3);
    ProgressManager progress(rig.Persistence.PlayerLoader, rig.Currencies, rig.Persistence.Serialization.Serialization,
                             rig.Profile, counters, rig.Persistence.Bus);
    progress.Save(false);
    EXPECT_EQ(rig.LocalSaves(), 1);
    EXPECT_TRUE(rig.Persistence.Prefs->HasKey(StoredKeys::DataProfile));
    EXPECT_NE(rig.Persistence.Prefs->GetString(StoredKeys::AllTimeEvents).find("merge"), std::string::npos);
    EXPECT_NE(rig.Persistence.Prefs->GetString(StoredKeys::DayEvents).find("merge"), std::string::npos);
}

TEST(ProfileSaveManager, AKillAfterFocusLossRestartsFromTheStateSavedThen) {
    // The folder is all that the two halves share. The store and the rig end with the block, so
    // the second half sees only what was saved.
    PrefsFolder folder;
    {
        auto store = folder.Open();
        SaveRig played(store);
        played.Manager->Initialize();
        played.Profile->Experience = 4242;
        played.Profile->MaxUnitLevel = 6;
        played.Currencies->Current = {Currency(ECurrencyType::Soft, 987654)};
        played.Persistence.Bus->Fire(SignalAppFocus(false));
        // Killed in the background: nothing of the scene is torn down, nothing more is written.
        played.Profile->Experience = 9999;
        // Swaps in a manager that was never initialized, so the Dispose in the rig's destructor
        // has nothing to save. Had the first manager been disposed there, 9999 would have replaced
        // 4242 in the store.
        played.Manager = std::make_shared<ProfileSaveManager>(played.Persistence.Bus, played.Progress,
                                                              played.GameSettings, played.ServerSettings,
                                                              played.BackUp, played.Tutorial, played.Scheduler);
    }
    PersistenceRig restarted(folder.Open());
    PersistenceRig::Completion<PlayerMigratable> done;
    restarted.PlayerLoader->Load(done.Callback(), false);
    // Stops the test here if the load failed, because the lines below dereference the loaded
    // object.
    ASSERT_TRUE(done.Result && done.Result->IsSuccess() && done.Result->Object);
    EXPECT_EQ(done.Result->Object->Experience, 4242);
    EXPECT_EQ(done.Result->Object->MaxUnitLevel, 6);
    ASSERT_EQ(done.Result->Object->Currencies.size(), 1u);
    EXPECT_EQ(done.Result->Object->Currencies[0].Value, "987654");
}

}  // namespace
}  // namespace tindrel::testing
