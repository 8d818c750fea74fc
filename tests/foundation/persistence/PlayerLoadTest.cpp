/*
 * Drives the player document through its load and save paths: the loader on top, a local store in
 * the prefs, a remote store over a recording API, and the holder that keeps the loaded object. A
 * remote call only sends its request; the test then finishes it with ReplyProgress or by firing a
 * signal on the bus. The backup flag links the tests: a load that leaves the state of the player's
 * save in doubt turns it off, after which remote saves are not sent while local ones go on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel {
namespace {

using testing::PersistenceRig;
using PlayerCompletion = PersistenceRig::Completion<PlayerMigratable>;

// The levels differ, 9 here and 4 in the older document, so a check on Level alone tells which of
// the two texts was loaded.
const char* kCurrentDocument = R"({"__version":3,"Level":9,"MaxUnitLevel":4,"TotalEarningSoftCurrency":"12"})";
const char* kVersionTwoDocument = R"({"__version":2,"Level":4,"Currencies":[{"Type":0,"Value":"5"}]})";

class PlayerLoadTest : public ::testing::Test {
protected:
    PersistenceRig rig;
    PlayerCompletion done;
    core::LogCapture log;

    // Parses the prefs afresh on each call, so it shows what was last written and not what the
    // holder has in memory.
    json::Json StoredDocument() { return json::Parse(rig.Prefs->GetString(StoredKeys::DataProfile)); }
};

// A missing document counts as success with a null object. The load also creates the key with an
// empty text, so the key being there does not mean that there is a profile; readers must treat the
// empty text as no document.
TEST_F(PlayerLoadTest, FirstStartHoldsNothingAndStoresTheEmptyText) {
    rig.PlayerLoader->Load(done.Callback(), false);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_TRUE(done.Result->IsSuccess());
    EXPECT_EQ(rig.PlayerHolder->GetObject(), nullptr);
    EXPECT_TRUE(rig.Prefs->HasKey(StoredKeys::DataProfile));
    EXPECT_EQ(rig.Prefs->GetString(StoredKeys::DataProfile), "");
    EXPECT_TRUE(rig.Api->Calls.empty());
}

TEST_F(PlayerLoadTest, AnOlderLocalDocumentIsMigratedAndWrittenBackAsVersionThree) {
    rig.Prefs->SetString(StoredKeys::DataProfile, kVersionTwoDocument);
    rig.PlayerLoader->Load(done.Callback(), false);
    ASSERT_EQ(done.Calls, 1);
    ASSERT_NE(rig.PlayerHolder->GetObject(), nullptr);
    EXPECT_EQ(rig.PlayerHolder->GetObject()->Level, 4);
    EXPECT_EQ(StoredDocument()["__version"], 3);
    // The old text has one currency and the stored one has two, so the migrated content was
    // written back and not just a new version number.
    EXPECT_EQ(StoredDocument()["Currencies"].size(), 2u);
    EXPECT_GE(rig.Prefs->SaveCount(), 1);
}

TEST_F(PlayerLoadTest, ARemoteDocumentIsHeldAndWrittenBackLocally) {
    // The local copy has level 4 and the reply level 9. Finding 9 both in the holder and in the
    // prefs shows that the remote document wins and overwrites the local one.
    rig.Prefs->SetString(StoredKeys::DataProfile, kVersionTwoDocument);
    rig.PlayerLoader->Load(done.Callback(), true);
    EXPECT_EQ(rig.Api->Count("RetrieveProgress"), 1u);
    EXPECT_EQ(done.Calls, 0) << "waits for the reply";
    rig.ReplyProgress(ValtorApiErrorCode::Success, kCurrentDocument);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_TRUE(done.Result->IsSuccess());
    EXPECT_EQ(done.Result->Source, DaoType::Remote);
    EXPECT_EQ(rig.PlayerHolder->GetObject()->Level, 9);
    EXPECT_EQ(StoredDocument()["Level"], 9);
    EXPECT_TRUE(rig.Backup->IsCanBackUp());
}

// A success with an empty text and SaveDataNotFound mean the same: the server has no save. The
// local copy is then a full success, and backups stay on because there is nothing on the server
// that an upload could overwrite.
TEST_F(PlayerLoadTest, NoSaveOnTheServerFallsBackToTheLocalCopy) {
    for (ValtorApiErrorCode code : {ValtorApiErrorCode::Success, ValtorApiErrorCode::SaveDataNotFound}) {
        SCOPED_TRACE(code.ToString());
        // Each code gets its own rig, since a document held or written by the first pass would
        // hide a failing fallback in the second.
        PersistenceRig fresh;
        PlayerCompletion completion;
        fresh.Prefs->SetString(StoredKeys::DataProfile, kCurrentDocument);
        fresh.PlayerLoader->Load(completion.Callback(), true);
        fresh.ReplyProgress(code, "");
        ASSERT_EQ(completion.Calls, 1);
        EXPECT_TRUE(completion.Result->IsSuccess());
        EXPECT_EQ(completion.Result->Source, DaoType::Local);
        EXPECT_EQ(fresh.PlayerHolder->GetObject()->Level, 9);
        EXPECT_TRUE(fresh.Backup->IsCanBackUp());
    }
}

// Unlike a reply that there is no save, a failed request leaves open what the server has. The load
// therefore ends in RemoteFailed even though it fell back, and uploads stop so that an unseen save
// is not overwritten.
TEST_F(PlayerLoadTest, ATransportFailureFallsBackButTurnsRemoteBackupsOff) {
    rig.PlayerLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::UnknownError);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_EQ(done.Result->Error, ELoadError::RemoteFailed);
    EXPECT_EQ(done.Result->ServerCode, -1);
    EXPECT_EQ(done.Result->Object, nullptr) << "no local copy either";
    EXPECT_FALSE(rig.Backup->IsCanBackUp());

    // The empty fallback must never reach the server.
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), true);
    EXPECT_EQ(rig.Api->Count("SaveProgress"), 0u);
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), false);
    // A default document writes LocationLevel as 1, and nothing was stored locally before, so this
    // value can only come from the save just made.
    EXPECT_EQ(StoredDocument()["LocationLevel"], 1) << "local saves go on";
}

TEST_F(PlayerLoadTest, ARequestThatCannotBeSentCompletesWithAnError) {
    // The API throws when this call is made, so no reply will follow. Load has to run the callback
    // itself and clear the loading state, or each later load would be turned away as busy.
    rig.Api->Throwing = {"RetrieveProgress"};
    rig.Prefs->SetString(StoredKeys::DataProfile, kCurrentDocument);
    rig.PlayerLoader->Load(done.Callback(), true);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_EQ(done.Result->Error, ELoadError::RemoteFailed);
    ASSERT_NE(done.Result->Object, nullptr);
    EXPECT_EQ(done.Result->Object->Level, 9) << "the local copy is handed over with the error";
    EXPECT_FALSE(rig.RemotePlayer->IsLoading());
    EXPECT_FALSE(rig.Backup->IsCanBackUp());
}

// The loader keeps one request in flight. A second caller gets its answer at once and is not
// queued, so it has to ask again if it still wants the document; the first caller's request is
// left untouched.
TEST_F(PlayerLoadTest, ASecondLoadWhileOneIsInFlightCompletesBusyAndTheFirstStillCompletes) {
    PlayerCompletion second;
    rig.PlayerLoader->Load(done.Callback(), true);
    rig.PlayerLoader->Load(second.Callback(), true);
    ASSERT_EQ(second.Calls, 1);
    EXPECT_EQ(second.Result->Error, ELoadError::Busy);
    EXPECT_EQ(rig.Api->Count("RetrieveProgress"), 1u);

    PlayerCompletion direct;
    rig.RemotePlayer->Load([&](LoadResult<PlayerMigratable> result) {
        ++direct.Calls;
        direct.Result = result;
    });
    EXPECT_EQ(direct.Result->Error, ELoadError::Busy) << "the store itself refuses a second load too";

    // The single reply finishes the first load only. The second completion stays at one call, as
    // Busy was already its final answer.
    rig.ReplyProgress(ValtorApiErrorCode::Success, kCurrentDocument);
    EXPECT_EQ(done.Calls, 1);
    EXPECT_TRUE(done.Result->IsSuccess());
    EXPECT_EQ(second.Calls, 1);
}

// One damaged document and the error it must give; the same table serves the local and the remote
// tests, so both paths have to classify a text alike.
struct BadDocumentCase {
    const char* Name;
    const char* Text;
    ELoadError Error;
};

// The three errors tell apart what went wrong: a text or field that cannot be read, a version
// above 3, and an older document that cannot be converted. Among the version 2 rows, a total of
// "abc" gives Unreadable, while an aura of type 9 gives Unmigratable.
const BadDocumentCase kBadDocuments[] = {
    {"not json", "{\"__version\":3,", ELoadError::Unreadable},
    {"no version", "{\"Level\":3}", ELoadError::Unreadable},
    {"wrong shape", "{\"__version\":3,\"Units\":5}", ELoadError::Unreadable},
    {"box type out of range", "{\"__version\":3,\"Boxs\":[{\"TypeBox\":9}]}", ELoadError::Unreadable},
    {"newer build", "{\"__version\":4,\"Level\":3}", ELoadError::NewerVersion},
    {"bad aura", "{\"__version\":2,\"Auras\":[{\"Type\":9,\"EndTime\":1}]}", ELoadError::Unmigratable},
    {"total not a number", "{\"__version\":3,\"TotalEarningSoftCurrency\":\"abc\"}", ELoadError::Unreadable},
    {"currency not a whole number", "{\"__version\":3,\"Currencies\":[{\"Type\":0,\"Value\":\"1.5\"}]}",
     ELoadError::Unreadable},
    {"old total not a number", "{\"__version\":2,\"TotalSoftCurrency\":\"abc\"}", ELoadError::Unreadable},
};

TEST_F(PlayerLoadTest, AnUnreadableLocalDocumentCompletesWithItsErrorAndIsKeptUnderTheBackupKey) {
    for (const auto& c : kBadDocuments) {
        SCOPED_TRACE(c.Name);
        PersistenceRig fresh;
        PlayerCompletion completion;
        fresh.Prefs->SetString(StoredKeys::DataProfile, c.Text);
        fresh.PlayerLoader->Load(completion.Callback(), false);
        ASSERT_EQ(completion.Calls, 1);
        EXPECT_EQ(completion.Result->Error, c.Error);
        EXPECT_EQ(fresh.PlayerHolder->GetObject(), nullptr);
        EXPECT_EQ(fresh.Prefs->GetString(StoredKeys::DataProfile), c.Text) << "nothing written back";
        // The text is copied to a second key because the next local save replaces the main one,
        // and the player's data would be lost with it.
        EXPECT_EQ(fresh.Prefs->GetString(StoredKeys::DataProfileUnreadable), c.Text);

        // The run goes on without the player's save: nothing may reach the server.
        EXPECT_FALSE(fresh.Backup->IsCanBackUp());
        fresh.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), true);
        // The backup flag is shared, so a bad player document also holds back the remote saves of
        // the tutorial record.
        fresh.TutorialLoader->Save(std::make_shared<TutorialSaveVo>(), true);
        EXPECT_EQ(fresh.Api->Count("SaveProgress"), 0u);
        EXPECT_EQ(fresh.Api->Count("SaveTutorial"), 0u);

        // A later save replaces the main key only; the kept copy survives a
        // second unreadable document too.
        fresh.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), false);
        fresh.Prefs->SetString(StoredKeys::DataProfile, "{broken again");
        fresh.PlayerLoader->Load(completion.Callback(), false);
        EXPECT_EQ(fresh.Prefs->GetString(StoredKeys::DataProfileUnreadable), c.Text);
    }
}

// SaveDataNotFound by itself leaves backups on. Here the fallback then meets a local document of
// version 4, and that second failure decides both the reported error and the flag.
TEST_F(PlayerLoadTest, NoSaveOnTheServerAndAnUnreadableLocalDocumentTurnRemoteBackupsOff) {
    rig.Prefs->SetString(StoredKeys::DataProfile, "{\"__version\":4}");
    rig.PlayerLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::SaveDataNotFound);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_EQ(done.Result->Error, ELoadError::NewerVersion);
    EXPECT_FALSE(rig.Backup->IsCanBackUp());
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), true);
    EXPECT_EQ(rig.Api->Count("SaveProgress"), 0u) << "a fresh profile must not replace the newer build's save";
}

TEST_F(PlayerLoadTest, AnUnreadableRemoteDocumentCompletesWithAnErrorAndKeepsBackupsOff) {
    for (const auto& c : kBadDocuments) {
        SCOPED_TRACE(c.Name);
        PersistenceRig fresh;
        PlayerCompletion completion;
        // No bad document in the table has level 9, so a 9 in the result or in the prefs must come
        // from this local copy. It is handed over together with the error, and the bad remote text
        // must not overwrite it.
        fresh.Prefs->SetString(StoredKeys::DataProfile, kCurrentDocument);
        fresh.PlayerLoader->Load(completion.Callback(), true);
        fresh.ReplyProgress(ValtorApiErrorCode::Success, c.Text);
        ASSERT_EQ(completion.Calls, 1);
        EXPECT_EQ(completion.Result->Error, c.Error);
        EXPECT_EQ(completion.Result->Object->Level, 9);
        EXPECT_FALSE(fresh.Backup->IsCanBackUp());
        EXPECT_EQ(json::Parse(fresh.Prefs->GetString(StoredKeys::DataProfile))["Level"], 9);
    }
}

// At most one save is in flight and at most one document waits behind it. A newer document takes
// the place of the waiting one, yet the callbacks of both are kept.
TEST_F(PlayerLoadTest, ARemoteSaveAskedForInFlightSendsOnlyTheLatestDocumentAfterTheFirst) {
    auto document = [](int32_t level) {
        auto doc = std::make_shared<PlayerMigratable>();
        doc->Level = level;
        return doc;
    };
    int successes = 0;
    int failures = 0;
    auto save = [&](int32_t level) {
        rig.RemotePlayer->Save(document(level), [&] { ++successes; }, [&] { ++failures; });
    };
    // Level 1 is sent at once. Level 2 waits and is then replaced by level 3, so level 2 is never
    // sent.
    save(1);
    save(2);
    save(3);
    ASSERT_EQ(rig.Api->SavedProgress.size(), 1u);
    EXPECT_EQ(rig.Api->SavedProgress[0]["Level"], 1);

    // The reply ends the first save with one success and releases the waiting document, so the
    // second upload is level 3.
    rig.Bus->Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::Success));
    ASSERT_EQ(rig.Api->SavedProgress.size(), 2u);
    EXPECT_EQ(rig.Api->SavedProgress[1]["Level"], 3);
    EXPECT_EQ(successes, 1);

    // This one reply settles the requests for levels 2 and 3, hence two failures from a single
    // upload. Nothing is sent again after the failure.
    rig.Bus->Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::UnknownError));
    EXPECT_EQ(failures, 2) << "the replaced request learns the outcome of the one that carried a newer document";
    EXPECT_FALSE(rig.RemotePlayer->IsSaving());
    EXPECT_EQ(rig.Api->SavedProgress.size(), 2u);
}

// Since no reply will come, the failure callback has to run inside Save, and the saving state has
// to be cleared so that the next save does not wait behind this one.
TEST_F(PlayerLoadTest, ARemoteSaveThatCannotBeSentRunsItsFailureCallback) {
    rig.Api->Throwing = {"SaveProgress"};
    bool failed = false;
    rig.RemotePlayer->Save(std::make_shared<PlayerMigratable>(), [] {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_FALSE(rig.RemotePlayer->IsSaving());
}

TEST_F(PlayerLoadTest, ALocalSaveThatCannotBeStoredRunsTheFailureCallback) {
    testing::MemoryOnlyFileStore file;
    LocalPlayerMigratableDao dao(std::make_shared<DataService>(file.Prefs), rig.Serialization.Serialization);
    int successes = 0;
    int failures = 0;
    // Drops whatever was logged before, so the single error counted below belongs to these two
    // saves.
    log.Clear();
    dao.Save(std::make_shared<PlayerMigratable>(), [&] { ++successes; }, [&] { ++failures; });
    dao.Save(std::make_shared<PlayerMigratable>(), [&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 2);
    // Said once, by the store, however often the saves fail.
    EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("[SqlitePlayerPrefs] Nothing saved"));
    EXPECT_FALSE(log.Contains("The save document is stored"));
}

// The report is true only once the store has the document. Local saves report before Save returns,
// remote ones after the reply, and the vector keeps the order in which the reports arrive.
TEST_F(PlayerLoadTest, TheLoaderReportsWhetherASaveReachedItsStore) {
    std::vector<bool> reports;
    auto report = [&](bool stored) { reports.push_back(stored); };
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), false, report);
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), true, report);
    EXPECT_EQ(reports, (std::vector<bool>{true})) << "the remote save waits for its reply";
    rig.Bus->Fire(SignalServerSaveProgressResult(ValtorApiErrorCode::UnknownError));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));

    // With backups off there is no request and so no reply to wait for; the false report must come
    // straight from Save, or a caller would wait forever.
    rig.Backup->DisableBackUp("test");
    rig.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), true, report);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false})) << "a refused backup is no success either";

    testing::MemoryOnlyFileStore file;
    // The whole rig runs over the memory-only store, so here even a local save reports false.
    PersistenceRig memoryOnly(file.Prefs);
    memoryOnly.PlayerLoader->Save(std::make_shared<PlayerMigratable>(), false, report);
    EXPECT_EQ(reports, (std::vector<bool>{true, false, false, false}));
}

TEST_F(PlayerLoadTest, TheLoaderSendsTheDocumentAsItsJson) {
    auto doc = std::make_shared<PlayerMigratable>();
    doc->Version = 3;
    doc->MaxUnitLevel = 6;
    rig.PlayerLoader->Save(doc, true);
    ASSERT_EQ(rig.Api->SavedProgress.size(), 1u);
    // Comparing whole JSON trees covers each field the document writes, not just the two set
    // above.
    EXPECT_EQ(rig.Api->SavedProgress[0], json::ToJson(*doc));
}

}  // namespace
}  // namespace tindrel
