/*
 * Covers the hint for an idle player in two halves: which hint a board gives, and when the manager
 * shows it and takes it back. The first half builds an economy world from a Board, asks
 * HelperFingerInfo once and compares the answer as text. The second half replaces that choice with
 * a scripted hint and moves a manual clock and a touch count frame by frame. There the interval
 * runs from the last touch, and after a hint has been asked for, a touch is needed before the next
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/board/HangarsManager.h"
#include "economy/currencies/CurrenciesService.h"
#include "economy/hints/HelperFingerInfo.h"
#include "economy/hints/HelperFingerManager.h"
#include "economy/shop/ShopService.h"
#include "economy/track/IncomeManager.h"
#include "foundation/content/ContentLoader.h"
#include "foundation/content/economy/ShopDatabase.h"
#include "foundation/content/settings/GameSettingsDatabase.h"
#include "foundation/items/Unit.h"
#include "foundation/signals/SignalHelpFingerDrag.h"
#include "foundation/signals/SignalHelpTutorialSelect.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/economy/EconomyWorld.h"
#include "tests/support/foundation/ManualTimeProvider.h"

namespace tindrel::testing {
namespace {

// Writes the type as its number, then both names. Empty names still leave their separators, which
// is why some expected hints end in two spaces.
std::string Describe(const HelperFingerDataVo& data) {
    return std::to_string(static_cast<int>(data.Type)) + " " + data.From + " " + data.To;
}

// A board to ask for a hint: units by level in consecutive slots from 0, some of
// them on the track, and a number of slots left free.
struct Board {
    // The index is the slot, while the names in the hints count from 1: slot 0 is DragHangar1.
    std::vector<int32_t> levels;
    // May be shorter than levels; units without an entry are idle.
    std::vector<bool> working;
    int32_t freeSlots = 0;
    long coins = 0;
    std::string window = WindowState::GameplayHud;
};

std::string HintFor(const Board& board) {
    EconomyWorld world;
    // The slots must exist before units are placed in them. With freeSlots at 0 the board is full,
    // which is what brings up the trash hint.
    world.AddEmptyHangars(static_cast<int32_t>(board.levels.size()) + board.freeSlots);
    for (size_t i = 0; i < board.levels.size(); ++i) {
        auto unit = world.PlaceUnit(board.levels[i], static_cast<int32_t>(i));
        if (i < board.working.size() && board.working[i]) {
            // Being on the track takes both steps here: the entry made by the income manager and
            // the flag on the unit.
            world.incomeManager->Add(*world.profile, unit);
            unit->IsWorking = true;
        }
    }
    // Sets the balance outright, so coins is the exact amount compared with the price of 1000; 999
    // is one short.
    world.currencies->SetCurrency(ECurrencyType::Soft, board.coins);
    world.shopService->SetFastBuyUnit(world.shop->GetItems("Cat1"));  // level 1, 1000 coins
    world.windowState->Name = board.window;
    HelperFingerInfo info(world.profile, world.windowState, world.currencies, world.hangars, world.purchaseManager,
                          world.incomeManager, world.shopService);
    info.Initialize();
    return Describe(info.GetHelpersFinger());
}

TEST(HelperFingerInfo, FindsTheFirstHintInPriorityOrder) {
    struct Case {
        const char* name;
        Board board;
        std::string hint;
    };
    // A pair of equal idle units comes first, even on a full board. Without a pair, a full board
    // sends its lowest idle unit to the trash: levels 4, 2, 3 give slot 1, DragHangar2. In 4, 2,
    // 3, 2 the last unit is on the track, so the two 2s are no pair and the first one is trashed.
    // The last case has both a pair and enough coins, yet the open window suppresses the hint.
    const Case cases[] = {
        {"two equal idle units, drawn as a track hint", {{3, 5, 3}, {}, 2}, "8 DragHangar1 DragHangar3"},
        {"a unit on the track is no merge partner", {{3, 5, 3}, {true, false, false}, 2}, "8 DragHangar2 Runway"},
        {"the merge wins on a full board", {{4, 2, 2}, {}, 0}, "8 DragHangar2 DragHangar3"},
        {"the lowest idle unit to the trash bin", {{4, 2, 3}, {}, 0}, "4 DragHangar2 Trashbin"},
        {"the first of the lowest level", {{4, 2, 3, 2}, {false, false, false, true}, 0}, "4 DragHangar2 Trashbin"},
        {"an idle unit to the runway", {{4}, {}, 1}, "8 DragHangar1 Runway"},
        {"the buy button when affordable", {{}, {}, 2, 1000}, "16  "},
        {"coins short and nothing idle", {{3, 4}, {true, true}, 2, 999}, "1  "},
        {"another window on top", {{3, 3}, {}, 2, 1000, "ShopWindow"}, "1  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HintFor(c.board), c.hint);
    }
}

class ScriptedHints final : public IHelperFingerInfo {
public:
    // Counting the calls lets a test tell a hint that was asked for but not shown from one that
    // was never asked for.
    HelperFingerDataVo GetHelpersFinger() override {
        ++Asked;
        return Next;
    }
    HelperFingerDataVo Next{HelpersFingerType::Track, "DragHangar1", "DragHangar3"};
    int Asked = 0;
};

class Touches final : public ITouchInput {
public:
    int TouchCount() const override { return Count; }
    int Count = 0;
};

class FixedSettings final : public ISettingsService {
public:
    std::shared_ptr<SettingsVo> GetSetting() override { return Settings; }
    void Save() override {}
    void Load() override {}
    void SetDefault() override {}
    // GetSetting hands out this same object, so a test can switch an option between two frames.
    std::shared_ptr<SettingsVo> Settings = std::make_shared<SettingsVo>();
};

struct FingerRig {
    std::shared_ptr<di::SignalBus> Bus = std::make_shared<di::SignalBus>();
    std::shared_ptr<ManualTimeProvider> Clock = std::make_shared<ManualTimeProvider>(0);
    std::shared_ptr<FixedSettings> Settings = std::make_shared<FixedSettings>();
    std::shared_ptr<FixedTutorial> Tutorial = std::make_shared<FixedTutorial>();
    std::shared_ptr<ScriptedHints> Hints = std::make_shared<ScriptedHints>();
    std::shared_ptr<Touches> Touch = std::make_shared<Touches>();
    std::shared_ptr<HelperFingerManager> Manager;
    RecordingSignalLog Log{*Bus};

    FingerRig() {
        Bus->DeclareSignal<SignalHelpFingerDrag>();
        Bus->DeclareSignal<SignalHelpTutorialSelect>();
        Settings->Settings->FingerHelper = true;
        // The interval is given in seconds and the clock in milliseconds, so 10 here means 10000
        // in FrameAt.
        Manager = std::make_shared<HelperFingerManager>(
            Clock, ContentLoader::Read<GameSettingsDatabase>(R"({"setting":{"IntervalShowHelpFinger":10}})"),
            Settings, Tutorial, Hints, Bus, Touch);
        Manager->Initialize();
        // The leading number is the state: 0 when the hint is shown and 1 when it is taken back,
        // in which case the names are empty.
        Log.Record<SignalHelpFingerDrag>("Drag",
                                         [](const SignalHelpFingerDrag& s) {
                                             return std::to_string(static_cast<int>(s.State)) + "," + s.From + "," +
                                                    s.To;
                                         })
            .Record<SignalHelpTutorialSelect>("Select", [](const SignalHelpTutorialSelect& s) {
                return std::to_string(static_cast<int>(s.State)) + "," + s.Name;
            });
    }

    // Clock and touch are set before the tick reads them. A touch lasts for one frame, since the
    // next call resets the count unless told otherwise.
    void FrameAt(int64_t ms, bool touched = false) {
        Clock->SetMilliseconds(ms);
        Touch->Count = touched ? 1 : 0;
        Manager->Tick();
    }
};

TEST(HelperFingerManager, ShowsAfterTheIntervalWithoutTouchAndATouchTakesItBack) {
    FingerRig rig;
    rig.FrameAt(9999);
    EXPECT_TRUE(rig.Log.Lines.empty());
    // The limit is inclusive: 9999 is too early and 10000 shows the hint. The frame at 15000
    // neither asks nor shows again.
    rig.FrameAt(10000);
    rig.FrameAt(15000);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Drag(0,DragHangar1,DragHangar3)"}));
    EXPECT_EQ(rig.Hints->Asked, 1);

    // The touch moves the start of the interval to 16000, so the next hint is due at 26000 and not
    // a millisecond earlier.
    rig.FrameAt(16000, true);
    EXPECT_EQ(rig.Log.Lines.back(), "Drag(1,,)");
    rig.FrameAt(25999);
    EXPECT_EQ(rig.Log.Lines.size(), 2u) << "the touch re-armed the interval";
    rig.FrameAt(26000);
    EXPECT_EQ(rig.Log.Lines.size(), 3u);
}

TEST(HelperFingerManager, TheBuyHintHighlightsTheBuyButton) {
    FingerRig rig;
    // This type goes out as a select signal with a fixed button name, not as a drag, and is taken
    // back by the same kind of signal.
    rig.Hints->Next = {HelpersFingerType::Buy, "", ""};
    rig.FrameAt(10000);
    rig.FrameAt(11000, true);
    EXPECT_EQ(rig.Log.Lines, (std::vector<std::string>{"Select(0,BuyButton)", "Select(1,)"}));
}

TEST(HelperFingerManager, NoHintIsShownButCountsAsShownUntilTheNextTouch) {
    FingerRig rig;
    rig.Hints->Next = {HelpersFingerType::None, "", ""};
    rig.FrameAt(10000);
    // Twenty seconds after the first question a second would be due, but the empty answer already
    // counts as shown.
    rig.FrameAt(30000);
    EXPECT_EQ(rig.Hints->Asked, 1);
    // With nothing on screen the touch sends no signal, yet it re-arms the interval, so the next
    // question comes at 41000.
    rig.FrameAt(31000, true);
    EXPECT_TRUE(rig.Log.Lines.empty());
    rig.FrameAt(41000);
    EXPECT_EQ(rig.Hints->Asked, 2);
}

TEST(HelperFingerManager, NothingWithTheSettingOffOrBeforeTheTutorialEnds) {
    FingerRig rig;
    rig.Settings->Settings->FingerHelper = false;
    // Each blocked frame lies well past the interval, so the setting and the tutorial alone
    // prevent the question. They do not restart the countdown either: one millisecond after both
    // allow it, the hint is asked for.
    rig.FrameAt(20000);
    rig.Settings->Settings->FingerHelper = true;
    rig.Tutorial->Complete = false;
    rig.FrameAt(30000);
    EXPECT_EQ(rig.Hints->Asked, 0);
    rig.Tutorial->Complete = true;
    rig.FrameAt(30001);
    EXPECT_EQ(rig.Hints->Asked, 1);
}

}  // namespace
}  // namespace tindrel::testing
