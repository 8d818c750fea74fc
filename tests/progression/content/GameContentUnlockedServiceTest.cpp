/*
 * Drives the service that announces unlocked game content and starts the tutorials tied to
 * windows. A test builds a table with Make, then fires level and focus signals or runs the
 * start-up pass, and reads the recorded signals, the queued pop-ups and the tutorials still
 * waiting. Start-up compares both levels of a row with the profile, while a level signal picks the
 * rows that name exactly that level. The profile and the fakes are shared with the service, so a
 * test can still change them after Make.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/content/economy/GameContentDatabase.h"
#include "foundation/items/ItemVo.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalLevelUp.h"
#include "foundation/signals/SignalNewUnitLevel.h"
#include "foundation/signals/SignalWindowFocus.h"
#include "progression/content/GameContentUnlockedService.h"
#include "progression/content/InitializeGameContentService.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyFakes.h"
#include "tests/support/economy/RecordingPopUpQueue.h"

namespace tindrel::testing {
namespace {

// Keeps finished tutorials in memory. Names is public so that a test can mark a tutorial as done
// before the service asks for it.
class CompletedTutorials final : public ITutorialSaveService {
public:
    void AddCompleted(const std::string& name) override { Names.insert(name); }
    std::string GetLastCompletedTutorial() override { return ""; }
    bool IsCompleted(const std::string& name) override { return Names.count(name) != 0; }
    void Save() override {}
    std::set<std::string> Names;
};

GameContentVo Row(GameContentType key, int32_t unitLevel, int32_t profileLevel, std::string window = "",
                  std::string tutorial = "", bool saveable = false, bool unlockedShow = false) {
    GameContentVo row;
    row.Key = key;
    row.UnitLevel = unitLevel;
    row.ProfileLevel = profileLevel;
    row.WindowsName = std::move(window);
    row.TutorialName = std::move(tutorial);
    row.Saveable = saveable;
    row.UnlockedShow = unlockedShow;
    return row;
}

// Writes the rows out as JSON text and reads them back, so the table comes from the database's own
// ReadJson and keeps the order in which the test lists its rows.
std::shared_ptr<GameContentDatabase> Table(const std::vector<GameContentVo>& rows) {
    json::Json list = json::Json::array();
    for (const GameContentVo& row : rows) list.push_back(json::ToJson(row));
    json::Json document = json::Json::object();
    document["_contents"] = list;
    return GameContentDatabase::ReadJson(json::Dump(document));
}

class GameContentUnlockedServiceTest : public ::testing::Test {
protected:
    GameContentUnlockedServiceTest() {
        bus->DeclareSignal<SignalContentUnlocked>();
        bus->DeclareSignal<SignalLevelUp>();
        bus->DeclareSignal<SignalNewUnitLevel>();
        bus->DeclareSignal<SignalWindowFocus>();
        // Logs the number of the content key, so Quests shows up as "unlocked(2)".
        log.Record<SignalContentUnlocked>(
            "unlocked", [](const SignalContentUnlocked& s) { return std::to_string(static_cast<int>(s.GameContent.Key)); });
    }

    // The service is null until this has run, so each test calls it before firing a signal or
    // starting up.
    void Make(const std::vector<GameContentVo>& rows) {
        service = std::make_shared<GameContentUnlockedService>(bus, Table(rows), profile, saves, tutorial, popUps,
                                                               windowState);
        service->Initialize();
    }

    void Focus(const std::string& window) {
        // The window state is set before the signal goes out, so a handler that reads it finds the
        // same window that the signal names.
        windowState->Name = window;
        bus->Fire(SignalWindowFocus(window));
    }

    // The new level travels in the signal alone; profile->Level keeps its old value.
    void ReachProfileLevel(int32_t level) {
        LevelModel model;
        model.Level = level;
        bus->Fire(SignalLevelUp(model, level - 1, profile));
    }

    void ReachUnitLevel(int32_t level) {
        auto model = std::make_shared<ItemVo>();
        model->Level = level;
        bus->Fire(SignalNewUnitLevel(std::make_shared<Unit>(Uid(1), model, false)));
    }

    std::shared_ptr<di::SignalBus> bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();
    std::shared_ptr<CompletedTutorials> saves = std::make_shared<CompletedTutorials>();
    std::shared_ptr<FixedTutorial> tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<RecordingPopUpQueue> popUps = std::make_shared<RecordingPopUpQueue>();
    std::shared_ptr<WindowState> windowState = std::make_shared<WindowState>(WindowState{"GameplayHud"});
    std::shared_ptr<GameContentUnlockedService> service;
    RecordingSignalLog log{*bus};
};

TEST_F(GameContentUnlockedServiceTest, StartUpAnnouncesWhatTheSavedLevelsOpenedWithoutPopUps) {
    // With profile level 5 and unit level 7, the Shop row (7, 5) opens, so a level that is just
    // reached counts. Spin asks for unit level 8 and Map for profile level 6, so both stay closed.
    Make({Row(GameContentType::Quests, 1, 5, "Quests", "QuestsIntro", true, true),
          Row(GameContentType::Spin, 8, 1),                                   // unit level too low
          Row(GameContentType::Shop, 7, 5, "Shop", "ShopIntro", true, true),  // its tutorial already done
          Row(GameContentType::Map, 2, 6),                                    // profile level too low
          Row(GameContentType::Coach, 3, 2, "Coach", "CoachIntro", false),    // not saveable
          Row(GameContentType::Referrals, 7, 1)});
    saves->Names.insert("ShopIntro");
    profile->Level = 5;
    profile->MaxUnitLevel = 7;
    InitializeGameContentService(service).Initialize();
    // The signals follow the order of the table, not of the key numbers: 19 comes before 11.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"unlocked(2)", "unlocked(13)", "unlocked(19)", "unlocked(11)"}));
    EXPECT_TRUE(popUps->Queued.empty());
    // Four rows open but one tutorial waits. The one for Shop is already completed, the Coach row
    // is not saveable and Referrals names no tutorial.
    ASSERT_EQ(service->Tutorials().size(), 1u);
    EXPECT_EQ(service->Tutorials()[0].Tutorial, "QuestsIntro");
}

TEST_F(GameContentUnlockedServiceTest, StartUpStartsTheTutorialOfTheFocusedWindowAtOnceEvenBeforeTheChainEnds) {
    // The row names "GameplayHud", the window that windowState starts with, so no focus signal is
    // needed.
    Make({Row(GameContentType::Quests, 1, 1, "GameplayHud", "QuestsIntro", true)});
    tutorial->Complete = false;
    profile->Level = 1;
    profile->MaxUnitLevel = 1;
    service->UnlockContent();
    EXPECT_EQ(tutorial->Started, (std::vector<std::string>{"QuestsIntro"}));
    EXPECT_TRUE(service->Tutorials().empty());
}

TEST_F(GameContentUnlockedServiceTest, ANewLevelOpensExactlyItsRowsWithTheirPopUps) {
    Make({Row(GameContentType::Quests, 1, 6, "", "", false, true), Row(GameContentType::Spin, 9, 6, "", "", false, false),
          Row(GameContentType::Shop, 3, 5, "", "", false, true), Row(GameContentType::Map, 4, 1, "", "", false, true)});
    // Quests and Spin both name profile level 6. Spin opens even though its row also asks for unit
    // level 9, which the test never reaches. Shop, at level 5, is not announced late.
    ReachProfileLevel(6);
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"unlocked(2)", "unlocked(3)"}));
    // Two rows opened, but Spin has UnlockedShow off, so a single pop-up is queued.
    EXPECT_EQ(popUps->Queued, (std::vector<std::string>{"ContentUnlockedWindow"}));
    log.Clear();
    // Unit level 4 matches Map alone. Shop's unit level 3 was passed over and is not caught up.
    ReachUnitLevel(4);
    ReachUnitLevel(5);  // no row
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"unlocked(15)"}));
}

TEST_F(GameContentUnlockedServiceTest, WindowTutorialsStartOnePerFocusWhenNothingElseWaits) {
    // Both rows belong to the same window and neither is saveable. Their tutorials are queued all
    // the same, unlike at start-up.
    Make({Row(GameContentType::Quests, 2, 1, "Quests", "First"), Row(GameContentType::Spin, 2, 1, "Quests", "Second")});
    ReachUnitLevel(2);
    Focus("Shop");
    EXPECT_TRUE(tutorial->Started.empty());

    // The two obstacles are tried one at a time: first a waiting pop-up, then an unfinished
    // tutorial chain. Each alone must hold the start back.
    popUps->Waiting = 1;
    Focus("Quests");
    tutorial->Complete = false;
    popUps->Waiting = 0;
    Focus("Quests");
    EXPECT_TRUE(tutorial->Started.empty());

    tutorial->Complete = true;
    // Three focuses for two entries: the first two start one tutorial each, in table order, and
    // the third finds nothing left.
    Focus("Quests");
    Focus("Quests");
    Focus("Quests");
    EXPECT_EQ(tutorial->Started, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(service->Tutorials().empty());
}

TEST_F(GameContentUnlockedServiceTest, ARefusedStartKeepsItsEntryForTheWindowsNextFocus) {
    Make({Row(GameContentType::Quests, 2, 1, "Quests", "First")});
    ReachUnitLevel(2);
    tutorial->Accepts = false;
    Focus("Quests");
    // The fake notes a start even when it refuses it, so "First" is listed here and a second time
    // after the accepted try.
    EXPECT_EQ(tutorial->Started, (std::vector<std::string>{"First"}));
    ASSERT_EQ(service->Tutorials().size(), 1u) << "another tutorial ran: the entry waits";
    tutorial->Accepts = true;
    Focus("Quests");
    EXPECT_EQ(tutorial->Started, (std::vector<std::string>{"First", "First"}));
    EXPECT_TRUE(service->Tutorials().empty());
}

}  // namespace
}  // namespace tindrel::testing
