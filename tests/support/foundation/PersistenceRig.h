/*
 * Sets up the loading and saving of the player profile and the tutorial save for tests, from the
 * key-value store up to the loaders. In PersistenceRig the local DAOs share one DataService, the
 * remote ones share a bus and a recording backend, and both loaders share one backup state. A test
 * starts a load with a Completion's callback, plays the server through ReplyProgress, and then
 * inspects the completion. The two folder classes supply real file stores, one that works and one
 * that cannot open its file.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "foundation/persistence/LocalPlayerMigratableDao.h"
#include "foundation/persistence/LocalTutorialSaveDao.h"
#include "foundation/persistence/PlayerPersistence.h"
#include "foundation/persistence/RemotePlayerMigratableDao.h"
#include "foundation/persistence/RemoteTutorialSaveDao.h"
#include "foundation/storage/DataService.h"
#include "foundation/storage/StoredKeys.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/MemoryPlayerPrefs.h"
#include "platform/prefs/SqlitePlayerPrefs.h"
#include "tests/support/foundation/FakeSaveServices.h"
#include "tests/support/foundation/RecordingValtorApiManager.h"

namespace tindrel::testing {

// The file store with a folder where its file should be: it cannot open the
// file, works in memory only, and every Save reports false.
class MemoryOnlyFileStore {
public:
    MemoryOnlyFileStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindrel-prefs-XXXXXX").string();
        // mkdtemp overwrites the six X characters with a unique suffix in the string's own buffer,
        // so pattern holds the real folder name only after this call.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _folder = pattern;
        // Hands over the folder itself as the file path, which is what makes the open fail.
        Prefs = std::make_shared<prefs::SqlitePlayerPrefs>(_folder);
    }
    ~MemoryOnlyFileStore() {
        // Lets go of the store before its folder is removed; a test that kept its own copy of the
        // pointer still holds the store alive.
        Prefs.reset();
        std::error_code ignored;
        // The error_code overload reports a failed removal instead of throwing, because an
        // exception leaving a destructor would end the test program.
        std::filesystem::remove_all(_folder, ignored);
    }
    MemoryOnlyFileStore(const MemoryOnlyFileStore&) = delete;
    MemoryOnlyFileStore& operator=(const MemoryOnlyFileStore&) = delete;

    std::shared_ptr<prefs::SqlitePlayerPrefs> Prefs;

private:
    std::filesystem::path _folder;
};

// A folder of its own for a preferences file, removed with the test; a test
// reopens the file as a restarted game would.
class PrefsFolder {
public:
    PrefsFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tindrel-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _folder = pattern;
    }
    ~PrefsFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy would remove the folder in its destructor while the other object still used it.
    PrefsFolder(const PrefsFolder&) = delete;
    PrefsFolder& operator=(const PrefsFolder&) = delete;

    std::shared_ptr<prefs::SqlitePlayerPrefs> Open() const {
        // Every call makes a new store object on the same path and the caller owns it. To imitate
        // a restart, release the first store and then call Open again.
        return std::make_shared<prefs::SqlitePlayerPrefs>(_folder / "prefs.db");
    }

private:
    std::filesystem::path _folder;
};

// Both persisted objects wired as the project installer binds them, over an
// in-memory store (or the one given) and the recording backend.
struct PersistenceRig {
    PersistenceRig() = default;
    // This initialiser takes the place of Store's default one, so Prefs still exists but is not
    // connected to Store; look at the given store to see what was saved.
    explicit PersistenceRig(std::shared_ptr<prefs::IPlayerPrefs> store) : Store(std::make_shared<DataService>(store)) {}

    std::shared_ptr<prefs::MemoryPlayerPrefs> Prefs = std::make_shared<prefs::MemoryPlayerPrefs>();
    // Over Prefs unless a store was given.
    std::shared_ptr<DataService> Store = std::make_shared<DataService>(Prefs);
    // Comes before the remote DAOs because they are built with it, and MakeBus has already
    // declared the signals by then.
    std::shared_ptr<di::SignalBus> Bus = MakeBus();
    std::shared_ptr<RecordingValtorApiManager> Api = std::make_shared<RecordingValtorApiManager>();
    SerializationRig Serialization;
    std::shared_ptr<RemoteBackupState> Backup = std::make_shared<RemoteBackupState>();

    std::shared_ptr<PlayerMigratableHolder> PlayerHolder = std::make_shared<PlayerMigratableHolder>();
    std::shared_ptr<LocalPlayerMigratableDao> LocalPlayer =
        std::make_shared<LocalPlayerMigratableDao>(Store, Serialization.Serialization);
    std::shared_ptr<RemotePlayerMigratableDao> RemotePlayer =
        std::make_shared<RemotePlayerMigratableDao>(Bus, Serialization.Serialization, Api);
    std::shared_ptr<PlayerMigratableLoader> PlayerLoader = std::make_shared<PlayerMigratableLoader>(
        std::make_shared<PlayerMigratableDaoHolder>(LocalPlayer, RemotePlayer), PlayerHolder, Backup);

    // Members from here on reuse PlayerHolder, Store, Bus, Api and Backup, so they must stay below
    // those declarations.
    std::shared_ptr<TutorialSaveHolder> TutorialHolder = std::make_shared<TutorialSaveHolder>();
    std::shared_ptr<RemoteTutorialSaveDao> RemoteTutorial = std::make_shared<RemoteTutorialSaveDao>(Bus, Api);
    std::shared_ptr<TutorialSaveLoader> TutorialLoader = std::make_shared<TutorialSaveLoader>(
        std::make_shared<TutorialSaveDaoHolder>(std::make_shared<LocalTutorialSaveDao>(Store, PlayerHolder),
                                                RemoteTutorial),
        TutorialHolder, Backup);

    // Static because it runs while the rig's members are still being initialised and needs none of
    // them.
    static std::shared_ptr<di::SignalBus> MakeBus() {
        auto bus = std::make_shared<di::SignalBus>();
        bus->DeclareSignal<SignalRetrieveServerProgress>();
        bus->DeclareSignal<SignalServerSaveProgressResult>();
        bus->DeclareSignal<SignalServerSaveTutorialResult>();
        bus->DeclareSignal<SignalProfileDeserialized>();
        bus->DeclareSignal<SignalGetReferralCode>();
        return bus;
    }

    void ReplyProgress(ValtorApiErrorCode code, std::string user = "", std::string tutorial = "") {
        // Fires on the bus given to the remote DAOs, so a test decides when the answer arrives and
        // with which code.
        Bus->Fire(SignalRetrieveServerProgress(code, std::move(user), std::move(tutorial)));
    }

    // Loads and returns the completion, or nothing when it has not run (yet).
    template <class T>
    struct Completion {
        // Tells a callback that ran twice from one that ran once, since Result keeps only the
        // latest value.
        int Calls = 0;
        std::optional<LoadResult<T>> Result;
        auto Callback() {
            // Captures this, so the Completion must stay in place and outlive the load that holds
            // the callback.
            return [this](const LoadResult<T>& result) {
                ++Calls;
                Result = result;
            };
        }
    };
};

}  // namespace tindrel::testing
