/*
 * Runs the profile loading step against two in-memory stores, one for the phone and one for the
 * backend, and checks which document wins. A test fills the stores' Stored and Failure, runs the
 * step, then reads the shared holder, the phone's store and the backup state. The stores call back
 * inside Load and Save, so no frames are needed between starting a load and checking it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/RemoteBackupState.h"
#include "startup/loading/LoadingPlayerProfileProcess.h"

namespace tindrel::testing {
namespace {

// A store of one document, answering at once.
class MemoryDao final : public IDao<PlayerMigratable> {
public:
    explicit MemoryDao(DaoType type) : _type(type) {}
    DaoType Type() const override { return _type; }
    // Failure is looked at before Stored, so a store can be made to fail while it still holds a
    // document. A found document is handed out as a copy; changing it does not touch Stored.
    void Load(LoadCallback onLoaded) override {
        ++Loads;
        if (Failure) {
            onLoaded(LoadResult<PlayerMigratable>::Failed(*Failure, "the store cannot be read", _type));
        } else if (Stored) {
            onLoaded(LoadResult<PlayerMigratable>::Found(std::make_shared<PlayerMigratable>(*Stored), _type));
        } else {
            onLoaded(LoadResult<PlayerMigratable>::Nothing(_type));
        }
    }
    void Save(std::shared_ptr<PlayerMigratable> document, std::function<void()> onSuccess,
              std::function<void()>) override {
        // A null document empties the store, so the next Load answers Nothing.
        Stored = document ? std::optional<PlayerMigratable>(*document) : std::nullopt;
        if (onSuccess) onSuccess();
    }

    std::optional<PlayerMigratable> Stored;
    std::optional<ELoadError> Failure;
    int Loads = 0;

private:
    DaoType _type;
};

// The version is the same throughout, so the copies differ by level and save time, and the level
// tells which copy won.
PlayerMigratable Saved(int32_t level, int64_t savedAt) {
    PlayerMigratable document;
    document.Version = 3;
    document.Level = level;
    document.SavedAt = savedAt;
    return document;
}

// Members are built in declaration order: both stores must stay above Daos, and Daos, Holder and
// Backups above Loader, which takes all three.
struct ProfileLoadRig {
    std::shared_ptr<MemoryDao> Local = std::make_shared<MemoryDao>(DaoType::Local);
    std::shared_ptr<MemoryDao> Remote = std::make_shared<MemoryDao>(DaoType::Remote);
    std::shared_ptr<PlayerMigratableDaoHolder> Daos = std::make_shared<PlayerMigratableDaoHolder>(Local, Remote);
    std::shared_ptr<PlayerMigratableHolder> Holder = std::make_shared<PlayerMigratableHolder>();
    std::shared_ptr<RemoteBackupState> Backups = std::make_shared<RemoteBackupState>();
    std::shared_ptr<PlayerMigratableLoader> Loader = std::make_shared<PlayerMigratableLoader>(Daos, Holder, Backups);

    // Runs the step of a load from the phone; the level of the document it leaves.
    std::optional<int32_t> LoadLocal() {
        // The step is a local that ends with this method. That is enough because the stores answer
        // inside Do, so the count is already 1 on the check below.
        LoadingPlayerProfileProcess step(Loader, false, Daos, Holder, Backups);
        int completed = 0;
        step.Do([&] { ++completed; });
        EXPECT_EQ(completed, 1);
        auto document = Holder->GetObject();
        return document ? std::optional<int32_t>(document->Level) : std::nullopt;
    }
};

struct NewerCase {
    const char* Name;
    std::optional<PlayerMigratable> Local;
    std::optional<PlayerMigratable> Remote;
    std::optional<ELoadError> RemoteFailure;
    // The level of the document the game starts from, and of the phone's copy after the load.
    std::optional<int32_t> Loaded;
    bool BackupsOn;
};

TEST(LoadingPlayerProfileProcessTest, ALocalLoadTakesTheBackendsCopyWhenItWasSavedLater) {
    const NewerCase cases[] = {
        // The run whose local saves failed went on backing up: the phone's copy is stale.
        {"the backend's copy is newer", Saved(2, 1'000), Saved(5, 2'000), {}, 5, true},
        {"the phone's copy is newer", Saved(6, 3'000), Saved(5, 2'000), {}, 6, true},
        {"both saved at once", Saved(6, 2'000), Saved(5, 2'000), {}, 6, true},
        {"a copy from before saves were stamped", Saved(2, 0), Saved(5, 2'000), {}, 5, true},
        {"nothing on the phone", std::nullopt, Saved(5, 2'000), {}, 5, true},
        {"nothing on the backend", Saved(2, 1'000), std::nullopt, {}, 2, true},
        // Whether the backend's copy is newer cannot be told: it must not be overwritten.
        {"the backend's copy cannot be read", Saved(2, 1'000), std::nullopt, ELoadError::RemoteFailed, 2, false},
        {"the backend's copy is of a newer build", Saved(2, 1'000), std::nullopt, ELoadError::NewerVersion, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ProfileLoadRig rig;
        rig.Local->Stored = c.Local;
        rig.Remote->Stored = c.Remote;
        rig.Remote->Failure = c.RemoteFailure;
        EXPECT_EQ(rig.LoadLocal(), c.Loaded);
        // Stops the test before an empty optional is read. With nothing on the phone, only a save
        // made by the load can fill this store: it starts empty and must end with the backend's
        // level 5.
        ASSERT_TRUE(rig.Local->Stored);
        EXPECT_EQ(rig.Local->Stored->Level, c.Loaded);
        EXPECT_EQ(rig.Backups->IsCanBackUp(), c.BackupsOn);
    }
}

TEST(LoadingPlayerProfileProcessTest, ARemoteLoadAsksTheBackendOnceAndAnUnreadablePhoneCopyAsksNothingMore) {
    ProfileLoadRig remote;
    remote.Remote->Stored = Saved(5, 2'000);
    LoadingPlayerProfileProcess step(remote.Loader, true, remote.Daos, remote.Holder, remote.Backups);
    step.Do([] {});
    EXPECT_EQ(remote.Remote->Loads, 1);
    EXPECT_EQ(remote.Holder->GetObject()->Level, 5);

    ProfileLoadRig unreadable;
    unreadable.Local->Failure = ELoadError::Unreadable;
    unreadable.Remote->Stored = Saved(5, 2'000);
    unreadable.LoadLocal();
    // A phone copy that fails to load is not treated like a missing one: the backend is not asked
    // for its level 5 copy, and backing up is turned off.
    EXPECT_EQ(unreadable.Remote->Loads, 0);
    EXPECT_FALSE(unreadable.Backups->IsCanBackUp());
}

// The load may begin before the step's turn; the step then ends at once in it.
TEST(LoadingPlayerProfileProcessTest, ALoadBegunAheadEndsTheStepInItsTurn) {
    ProfileLoadRig rig;
    rig.Local->Stored = Saved(2, 1'000);
    LoadingPlayerProfileProcess step(rig.Loader, false, rig.Daos, rig.Holder, rig.Backups);
    step.RequestAhead();
    // Both stores have already answered by now, yet the step reports no progress until Do gives it
    // its turn.
    EXPECT_EQ(rig.Remote->Loads, 1);
    EXPECT_FLOAT_EQ(step.Progress(), 0.0f) << "not its turn yet";
    int completed = 0;
    step.Do([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(step.Progress(), 0.2f);
    EXPECT_EQ(rig.Remote->Loads, 1) << "nothing asked twice";
}

}  // namespace
}  // namespace tindrel::testing
