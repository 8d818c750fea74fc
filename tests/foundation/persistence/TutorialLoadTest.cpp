/*
 * Runs the tutorial record through its loader, holder and service on a rig where the test itself
 * sends the server's reply. A load test first seeds the phone's preferences or the player holder,
 * then calls Load, and only then sends ReplyProgress with an error code, the player's text and the
 * tutorial's text. Results are read in up to three places: the completion's call count and result,
 * the names held, and the text under the preferences key. The two save tests use the same holder
 * and loader without any reply.
 */
#include <gtest/gtest.h>

#include "foundation/persistence/TutorialSaveService.h"
#include "platform/core/Log.h"
#include "platform/json/JsonRecord.h"
#include "tests/support/foundation/PersistenceRig.h"

namespace tindrel {
namespace {

using testing::PersistenceRig;
using TutorialCompletion = PersistenceRig::Completion<TutorialSaveVo>;

// The leading colons pick GoogleTest's namespace. Plain testing inside tindrel means
// tindrel::testing, where the rig lives.
class TutorialLoadTest : public ::testing::Test {
protected:
    PersistenceRig rig;
    TutorialCompletion done;
    core::LogCapture log;

    std::vector<std::string> Held() {
        auto record = rig.TutorialHolder->GetObject();
        return record ? record->Name : std::vector<std::string>{"<none>"};
    }
};

TEST_F(TutorialLoadTest, NoRecordAnywhereOnAFirstStartGivesANewEmptyRecord) {
    rig.TutorialLoader->Load(done.Callback(), true);
    // SaveDataNotFound completes as a success with an empty record, while the unknown code 7 in a
    // later test completes as RemoteFailed.
    rig.ReplyProgress(ValtorApiErrorCode::SaveDataNotFound);
    ASSERT_EQ(done.Calls, 1);
    EXPECT_TRUE(done.Result->IsSuccess());
    EXPECT_EQ(Held(), std::vector<std::string>{});
    EXPECT_FALSE(rig.Prefs->HasKey(StoredKeys::CompletedTutorials)) << "the phone's record is never written";
}

TEST_F(TutorialLoadTest, APlayerWithASaveButNoRecordHasFinishedTheTutorial) {
    // The reply's name list is empty, so LastIncome does not come from the server: the loader puts
    // it in because a player object is already held. The object must be set before the reply
    // arrives.
    rig.PlayerHolder->SetObject(std::make_shared<PlayerMigratable>());
    rig.TutorialLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::Success, "", R"({"Name":[]})");
    ASSERT_EQ(done.Calls, 1);
    EXPECT_EQ(Held(), std::vector<std::string>{"LastIncome"});
}

TEST_F(TutorialLoadTest, TheServersRecordWinsOverThePhones) {
    // Neither list is the beginning of the other, so the server's is kept. A phone list that
    // extends the server's is treated differently, as a later test shows.
    rig.Prefs->SetString(StoredKeys::CompletedTutorials, R"({"Name":["Old"]})");
    rig.TutorialLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::Success, "", R"({"Name":["A","B"]})");
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(TutorialLoadTest, AnUnreadableRecordIsTreatedAsAbsentAndLogged) {
    // Both copies are malformed, so neither can stand in for the other. The load still succeeds
    // with an empty list, and both log tags are expected.
    rig.Prefs->SetString(StoredKeys::CompletedTutorials, "{oops");
    rig.TutorialLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::Success, "", "[not a record");
    ASSERT_EQ(done.Calls, 1);
    EXPECT_TRUE(done.Result->IsSuccess());
    EXPECT_EQ(Held(), std::vector<std::string>{});
    EXPECT_TRUE(log.Contains("[RemoteTutorialSaveDao]"));
    EXPECT_TRUE(log.Contains("[DataService]"));
}

TEST_F(TutorialLoadTest, AFailureReplyCompletesWithTheErrorMessageAndTurnsBackupsOff) {
    rig.Prefs->SetString(StoredKeys::CompletedTutorials, R"({"Name":["Old"]})");
    rig.TutorialLoader->Load(done.Callback(), true);
    // The number is joined straight onto the words before it, so the message ends in "code7" with
    // no space.
    rig.ReplyProgress(ValtorApiErrorCode(7));
    ASSERT_EQ(done.Calls, 1);
    EXPECT_EQ(done.Result->Error, ELoadError::RemoteFailed);
    EXPECT_EQ(done.Result->Message, "[RemoteTutorialSaveDao] Can`t load tutorials saves with error code7");
    // The phone's list is held even though the completion reports an error, so a failed result
    // does not mean that the holder is empty.
    EXPECT_EQ(Held(), std::vector<std::string>{"Old"});
    EXPECT_FALSE(rig.Backup->IsCanBackUp());
}

TEST_F(TutorialLoadTest, OneReplyCompletesBothWaitingStores) {
    PersistenceRig::Completion<PlayerMigratable> player;
    // Both loads are waiting before the single reply is sent, and that one reply has to complete
    // each of them exactly once.
    rig.PlayerLoader->Load(player.Callback(), true);
    rig.TutorialLoader->Load(done.Callback(), true);
    rig.ReplyProgress(ValtorApiErrorCode::Success, R"({"__version":3,"Level":2})", R"({"Name":["A"]})");
    EXPECT_EQ(player.Calls, 1);
    EXPECT_EQ(done.Calls, 1);
    EXPECT_EQ(Held(), std::vector<std::string>{"A"});
}

TEST_F(TutorialLoadTest, TheServiceKeepsTheListAndSavesItRemotely) {
    TutorialSaveService service(rig.TutorialLoader, rig.TutorialHolder);
    // Without a held object the service still answers both questions instead of failing.
    EXPECT_EQ(service.GetLastCompletedTutorial(), "");
    EXPECT_FALSE(service.IsCompleted("A"));
    rig.TutorialHolder->SetObject(std::make_shared<TutorialSaveVo>());
    EXPECT_EQ(service.GetLastCompletedTutorial(), "");
    service.AddCompleted("A");
    service.AddCompleted("B");
    EXPECT_EQ(service.GetLastCompletedTutorial(), "B");
    EXPECT_TRUE(service.IsCompleted("A"));
    // Names are compared with their case, so "a" does not match "A".
    EXPECT_FALSE(service.IsCompleted("a"));
    service.Save();
    // One saved entry holding both names shows that the two AddCompleted calls sent nothing
    // themselves; only Save did.
    ASSERT_EQ(rig.Api->SavedTutorials.size(), 1u);
    EXPECT_EQ(rig.Api->SavedTutorials[0], json::Parse(R"({"Name":["A","B"]})"));
}

TEST_F(TutorialLoadTest, APhoneListThatRunsAheadOfTheServersIsTheOneARestartReads) {
    struct Case {
        const char* Phone;
        const char* Server;
        std::vector<std::string> Held;
    };
    const std::vector<std::string> ahead{"A", "B", "C"};
    // The longer list wins when the shorter one is its beginning: A,B,C on the phone beats A,B
    // from the server, and the other way round. In the last row the phone's list is longer but
    // starts with X, so it does not extend A,B and the server's list is held.
    for (const Case& c : {Case{R"({"Name":["A","B","C"]})", R"({"Name":["A","B"]})", ahead},
                          Case{R"({"Name":["A","B","C"]})", "", ahead},
                          Case{R"({"Name":["A","B"]})", R"({"Name":["A","B","C"]})", ahead},
                          Case{R"({"Name":["X","B","C"]})", R"({"Name":["A","B"]})", {"A", "B"}}}) {
        // A new rig for each row keeps one row's preferences and held record from leaking into the
        // next.
        PersistenceRig fresh;
        TutorialCompletion loaded;
        fresh.Prefs->SetString(StoredKeys::CompletedTutorials, c.Phone);
        fresh.TutorialLoader->Load(loaded.Callback(), true);
        fresh.ReplyProgress(ValtorApiErrorCode::Success, "", c.Server);
        ASSERT_EQ(loaded.Calls, 1) << c.Phone << " / " << c.Server;
        const auto held = fresh.TutorialHolder->GetObject();
        ASSERT_TRUE(held);
        EXPECT_EQ(held->Name, c.Held) << c.Phone << " / " << c.Server;
        // In the last two rows the seeded phone text differs from the held list, so equality here
        // shows that the load wrote the phone's copy again.
        EXPECT_EQ(json::Parse(fresh.Prefs->GetString(StoredKeys::CompletedTutorials)), json::ToJson(*held))
            << "the phone keeps what is held";
    }
}

TEST_F(TutorialLoadTest, ACompletionSavedLocallyReachesThePhonesStoreAndAnEmptyListIsNotWritten) {
    // Passing false saves to the phone. A record without names is skipped, so the key does not
    // even come into being.
    rig.TutorialLoader->Save(std::make_shared<TutorialSaveVo>(), false);
    EXPECT_FALSE(rig.Prefs->HasKey(StoredKeys::CompletedTutorials));
    auto record = std::make_shared<TutorialSaveVo>();
    record->Name = {"Intro", "BuyUnits"};
    bool stored = false;
    // The flag is read right after this call, so the callback must have run before Save returns.
    rig.TutorialLoader->Save(record, false, [&](bool ok) { stored = ok; });
    EXPECT_TRUE(stored);
    EXPECT_EQ(json::Parse(rig.Prefs->GetString(StoredKeys::CompletedTutorials)),
              json::Parse(R"({"Name":["Intro","BuyUnits"]})"));
}

}  // namespace
}  // namespace tindrel
