/*
 * Fires leaderboard replies on the bus and reads back the rows of the score board, the tournament
 * and its last results. A reply may come before the board's window is opened or after it, and the
 * tests use both orders. Often one reply object is changed and fired again, to show what a second
 * reply replaces, what it resets and what it leaves as it was. Expected texts and sprites are
 * taken from the scene's own localization and icon database where these decide them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboards/ValtorLeaderboardManager.h"
#include "foundation/content/settings/IIconsDatabase.h"
#include "foundation/content/settings/LeaderboardSettingDatabase.h"
#include "foundation/content/skills/StatusesDatabase.h"
#include "foundation/interfaces/ILocalizationProvider.h"
#include "foundation/numbers/SIUtils.h"
#include "foundation/profile/PlayerProfile.h"
#include "foundation/settings/GameContentVo.h"
#include "foundation/signals/SignalContentUnlocked.h"
#include "foundation/signals/SignalHardCurrencyLeaderboardList.h"
#include "foundation/signals/SignalLastTournamentStats.h"
#include "foundation/signals/SignalLeaderboardList.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "tests/startup/StartupRig.h"
#include "ui/framework/rankings/RankingViews.h"
#include "ui/framework/windows/WindowController.h"
#include "ui/shop/rankings/ValtorLeaderboardController.h"

namespace tindrel::testing {
namespace {

// The braces fill the fields by position: nickname, place, membership, score. The nickname is
// built from the place, so an own row that shows the profile's name cannot be mistaken for one
// that shows the server's.
LeaderboardPlace Place(int32_t place, std::string score, int32_t membership = 0) {
    return {"Server nick " + std::to_string(place), place, membership, std::move(score)};
}

// The game scene of a player whose tutorial is done; the tournament refreshes every 90 s.
class RankingScreens : public ::testing::Test {
protected:
    RankingScreens()
        : rig(RigTutorial::Done, {Installer([](di::Container& scene) {
                  // The interval settings are replaced through the rig's installer, so the scene
                  // is built with them. The tournament's 90 is no whole number of minutes, which
                  // makes its refresh text show how the rest is dropped.
                  scene.Rebind<ILeaderboardSettingDatabase>().FromInstance(
                      std::static_pointer_cast<ILeaderboardSettingDatabase>(LeaderboardSettingDatabase::ReadJson(
                          R"({"leaderboardSetting": {"LeaderboardUpdateInterval": 300, "ShareScoreInterval": 3600,
                              "ValtorLeaderboardUpdateInterval": 90}})")));
              })}) {}

    void SetUp() override {
        game = rig.EnterGame();
        ASSERT_TRUE(game);
        icons = game->Resolve<IIconsDatabase>();
        localization = game->Resolve<ILocalizationProvider>();
        // A copy of the profile's nickname, the text that own rows are compared with.
        nick = game->Resolve<PlayerProfile>()->Nick;
    }

    std::string TopWindow() { return game->Resolve<WindowController>()->Stack().back()->Name(); }

    // The HUD button of a board, once its content is unlocked, opens the window.
    void Open(GameContentType intro, GameContentType content, const std::string& button, const std::string& name) {
        // The intro is unlocked before the board itself, and each gets a frame of its own before
        // the next signal.
        for (GameContentType key : {intro, content}) {
            GameContentVo unlocked;
            unlocked.Key = key;
            game->Bus().Fire(SignalContentUnlocked(unlocked));
            rig.Frame();
        }
        // A failed ASSERT leaves only this helper; the calling test then goes on to its own
        // checks.
        ASSERT_TRUE(rig.Click(button));
        // The window may need more than one frame to come up, so this waits for its name on top of
        // the stack.
        ASSERT_TRUE(rig.Until([&] { return TopWindow() == name; }));
    }

    // The sprite name of a medal, looked up by a key such as LeaderPlace2 for place 2.
    std::string Medal(int place) { return icons->Get("LeaderPlace" + std::to_string(place)).Name; }

    // Declared before the pointers into the scene, so it is destroyed after they are released.
    StartupRig rig;
    di::Container* game = nullptr;
    std::shared_ptr<IIconsDatabase> icons;
    std::shared_ptr<ILocalizationProvider> localization;
    std::string nick;
};

TEST_F(RankingScreens, TheScoreBoardMarksTheOwnRowPinsTheOwnPlaceAndFollowsEachReply) {
    auto view = game->Resolve<LeaderboardView>();
    // The pinned row exists before any reply has come, and the own place reads as a dash until
    // then.
    ASSERT_EQ(view->MyLeaderboardPlace.ChildCount(), 1u);
    EXPECT_EQ(view->CupPlace->Text(), "-");

    LeaderboardReply reply;
    // The scores fall from 100000 for place 1 to 1000 for place 100. Indexes start at 0, so place
    // 2 is found in rows[1].
    for (int32_t i = 1; i <= 100; ++i) reply.Top.push_back(Place(i, std::to_string(1000 * (101 - i))));
    // Only the place of the fourth row is changed, to have one of four digits: it must be grouped
    // as 1 234 and wear no medal, though the row stands fourth.
    reply.Top[3].Place = 1234;
    // The own place 2 matches the second row, and its score is the same: 1000 times 99.
    reply.MyPlace = Place(2, "99000");
    game->Bus().Fire(SignalLeaderboardList(reply));
    Open(GameContentType::LeaderboardIntro, GameContentType::Leaderboard, "GameplayHudRank", "Leaderboard");

    // Bound by reference, so after the second reply the same name shows the new list without being
    // fetched again.
    const auto& rows = view->LeaderboardCollection.GetItems();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_TRUE(rows[1]->IsMyStyle);
    EXPECT_EQ(rows[1]->NickName->Text(), nick) << "the own row shows the profile's nickname";
    EXPECT_TRUE(rows[1]->Medal.GetNode().ActiveSelf());
    EXPECT_EQ(rows[1]->Medal.Sprite, Medal(2));
    EXPECT_FALSE(rows[0]->IsMyStyle);
    EXPECT_EQ(rows[0]->NickName->Text(), "Server nick 1");
    EXPECT_EQ(rows[3]->Place->Text(), "1 234");
    EXPECT_FALSE(rows[3]->Medal.GetNode().ActiveSelf());
    EXPECT_EQ(rows[4]->Place->Text(), "5");
    EXPECT_EQ(rows[0]->Score->Text(), SIUtils::GetValueWithSuffix(int64_t{100000}));
    EXPECT_EQ(view->CupPlace->Text(), "2");

    // A shorter reply shows exactly its rows; an unranked player keeps the last place shown.
    reply.Top.resize(50);
    // A place of -1 stands for a player who is not ranked.
    reply.MyPlace = Place(-1, "0");
    game->Bus().Fire(SignalLeaderboardList(reply));
    EXPECT_EQ(rows.size(), 50u);
    EXPECT_EQ(view->CupPlace->Text(), "2");
    // This row still holds place 2, but the reply no longer names it as the own place, so its
    // marking has to be taken back.
    EXPECT_FALSE(rows[1]->IsMyStyle);

    ASSERT_TRUE(rig.Click("LeaderboardClose"));
    EXPECT_NE(TopWindow(), "Leaderboard");
}

// Places outside 1 to 3 never wear a medal; a score that is not a number, or
// too long to read, shows "-" and is logged instead of failing the whole list.
TEST_F(RankingScreens, ABadPlaceOrScoreShowsADashAndTheRestOfTheListStillFills) {
    auto view = game->Resolve<LeaderboardView>();
    LeaderboardReply reply;
    // Place 0 comes with letters in the score and place -3 with digits alone, one more than can be
    // read. The 42 has blanks around it, which are dropped. Place 4 is the first one past the
    // medals.
    reply.Top = {Place(0, "12a"), Place(-3, std::string(ranking::MaxNumberText + 1, '7')), Place(3, " 42 "),
                 Place(4, "5")};
    // Opened before the reply is fired, because the lines are written while the rows are filled.
    core::LogCapture log;
    game->Bus().Fire(SignalLeaderboardList(reply));
    const auto& rows = view->LeaderboardCollection.GetItems();
    ASSERT_EQ(rows.size(), 4u);
    struct Case {
        bool Medal;
        std::string Place;
        std::string Score;
    };
    // The empty place in the third case is never compared, since a row with a medal skips that
    // check.
    const std::vector<Case> cases{{false, "-", "-"}, {false, "-", "-"}, {true, "", "42"}, {false, "4", "5"}};
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(rows[i]->Medal.GetNode().ActiveSelf(), cases[i].Medal) << "row " << i;
        if (!cases[i].Medal) {
            EXPECT_EQ(rows[i]->Place->Text(), cases[i].Place) << "row " << i;
        }
        EXPECT_EQ(rows[i]->Score->Text(), cases[i].Score) << "row " << i;
    }
    EXPECT_EQ(rows[2]->Medal.Sprite, Medal(3));
    EXPECT_TRUE(log.Contains("[LeaderboardItemView] A number that is not a decimal integer is shown as -"));
    // The limit is 256 characters, so the score built with one more is reported as 257.
    EXPECT_TRUE(log.Contains("[LeaderboardItemView] A number of 257 characters is shown as -"));
}

TEST_F(RankingScreens, TheTournamentShowsRewardsStatusesAndPlacesAndOpensTheLastResults) {
    auto view = game->Resolve<ValtorLeaderboardView>();
    auto statuses = game->Resolve<StatusesDatabase>();
    // The expected text is built from the localized pattern, so the check holds in whatever
    // language the scene runs.
    EXPECT_EQ(view->RefreshTimeText->Text(), core::Format(localization->Find("UI.Tournament.RefreshEvery"), {1}))
        << "90 seconds are one whole minute";

    HardCurrencyLeaderboardReply reply;
    reply.OverallSpentSum = 1000;
    // Twelve percentages make twelve reward rows. The first, 2.5 percent of the 1000 spent, is 25.
    reply.HardCurrencyRewardsPercentage = {2.5f, 30, 20, 10, 5, 5, 5, 5, 5, 5, 4, 3.5f};
    reply.GoldMembershipDaysRewardAmount = 7;
    reply.SilverMembershipDaysRewardAmount = 3;
    // One known status, one place without any, and 999, which the status database does not know.
    reply.Top = {Place(1, "500", 3), Place(2, "300", 0), Place(3, "200", 999)};
    reply.MyPlace = Place(2, "300");
    // Set ahead of the rig's own clock, so there is time left for the countdown to show.
    reply.UpdateAt = rig.Clock->NetworkTimeMM().Value() + 3'661'000;
    core::LogCapture log;
    game->Bus().Fire(SignalHardCurrencyLeaderboardList(reply));
    Open(GameContentType::TournamentIntro, GameContentType::Tournament, "GameplayHudTournament", "ValtorLeaderboard");

    // The countdown follows the tournament's time left, on screen or not.
    auto manager = game->Resolve<ValtorLeaderboardManager>();
    // Waits for a text first; otherwise the comparison below could pass with both sides still
    // empty.
    ASSERT_TRUE(rig.Until([&] { return !manager->TimeLeft().Value().empty(); }));
    EXPECT_EQ(view->TimeLeft->Text(), manager->TimeLeft().Value());

    const auto& rewards = view->ValtorLeaderboardRewardInfoCollection.GetItems();
    ASSERT_EQ(rewards.size(), 12u);
    for (size_t i = 0; i < rewards.size(); ++i) {
        // The first ten places earn gold days, 7 each, and the last two silver days, 3 each.
        const bool gold = i < 10;
        EXPECT_EQ(rewards[i]->StatusRewardIcon.Sprite, icons->Get(gold ? "StatusGold" : "StatusSilver").Name) << i;
        EXPECT_EQ(rewards[i]->StatusRewardAmount->Text(),
                  core::Format("{0}{1}", {gold ? 7 : 3, localization->Find("UI.Tournament.Day")}))
            << i;
        // Only the first three wear a medal; from the fourth on the number is written out, so
        // index 3 shows 4.
        EXPECT_EQ(rewards[i]->PlaceIcon.GetNode().ActiveSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(rewards[i]->PlaceIcon.Sprite, Medal(static_cast<int>(i) + 1));
        } else {
            EXPECT_EQ(rewards[i]->PlaceText->Text(), std::to_string(i + 1));
        }
    }
    EXPECT_EQ(rewards[0]->ValtorRewardAmount->Text(), SIUtils::GetValueWithSuffix(int64_t{25}) + " <size=23>VALTOR</size>");
    EXPECT_EQ(rewards[0]->ValtorRewardPercent->Text(), "(2.5" + localization->Find("UI.Tournament.Earning") + ")");

    const auto& rows = view->ValtorLeaderboardCollection.GetItems();
    ASSERT_EQ(rows.size(), 3u);
    // The icon goes through two lookups: membership 3 gives the status, and the icon named there
    // gives the sprite.
    EXPECT_EQ(rows[0]->MembershipIcon.Sprite, icons->Get(statuses->GetStatus(3).Icon).Name);
    EXPECT_TRUE(rows[0]->MembershipIcon.GetNode().ActiveSelf());
    EXPECT_FALSE(rows[1]->MembershipIcon.GetNode().ActiveSelf()) << "no status, no mark";
    EXPECT_EQ(rows[1]->NickName->Text(), nick);
    EXPECT_FALSE(rows[2]->MembershipIcon.GetNode().ActiveSelf()) << "an unknown status is shown without a mark";
    EXPECT_TRUE(log.Contains("[ValtorLeaderboardController] Place 3 is shown without a status"));

    // Unranked: the pinned row is reset.
    reply.MyPlace = Place(-1, "0");
    // Only the own place differs from the first reply, so whatever changes on the pinned row comes
    // from that.
    game->Bus().Fire(SignalHardCurrencyLeaderboardList(reply));
    auto pinned = game->Resolve<ValtorLeaderboardController>()->MyLeaderboardItem();
    EXPECT_EQ(pinned->Place->Text(), "-");
    EXPECT_EQ(pinned->Score->Text(), "-");
    EXPECT_EQ(pinned->NickName->Text(), "");

    // Counted before the click, so earlier requests do not matter and exactly one new one is
    // expected.
    const size_t asked = rig.Api->Count("GetPreviousTournamentStats");
    ASSERT_TRUE(rig.Click("LastTournamentButton"));
    EXPECT_EQ(rig.Api->Count("GetPreviousTournamentStats"), asked + 1);
    ASSERT_TRUE(rig.Until([&] { return TopWindow() == "LastTournament"; }));

    PreviousTournamentStatsReply last;
    // The fourth field is text with URL escapes: 1500%20VALTOR reads as 1500 VALTOR, and the part
    // before the space is the amount. In %zz the escape has no hex digits, and a lone plus sign
    // decodes to a blank.
    last.Top = {{1, "Alpha", 1500, "1500%20VALTOR"}, {2, "Beta", 700, "2000"}, {4, "Gamma", 10, "%zz"},
                {5, "Delta", 1, "+"}};
    game->Bus().Fire(SignalLastTournamentStats(last));
    const auto& results = game->Resolve<LastTournamentView>()->Collection.GetItems();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0]->ScoreEarning->Text(), SIUtils::GetValueWithSuffix(int64_t{1500}));
    EXPECT_EQ(results[0]->ScoreSpend->Text(), SIUtils::GetValueWithSuffix(int64_t{1500}));
    EXPECT_EQ(results[0]->Medal.Sprite, Medal(1));
    // The spent 700 and the earned 2000 differ in this row, so the two columns cannot be mixed up
    // unnoticed.
    EXPECT_EQ(results[1]->ScoreEarning->Text(), SIUtils::GetValueWithSuffix(int64_t{2000})) << "no space: read whole";
    // The third row holds place 4, so the text has to come from the reply and not from the row's
    // index.
    EXPECT_EQ(results[2]->Place->Text(), "4");
    EXPECT_EQ(results[2]->ScoreEarning->Text(), "-") << "a broken escape";
    EXPECT_EQ(results[3]->ScoreEarning->Text(), "-") << "a blank is no amount";

    ASSERT_TRUE(rig.Click("LastTournamentClose"));
    // The last results were opened on top of the tournament, so closing them leads back to it and
    // not to the HUD.
    EXPECT_EQ(TopWindow(), "ValtorLeaderboard");
    ASSERT_TRUE(rig.Click("ValtorLeaderboardClose"));
    EXPECT_NE(TopWindow(), "ValtorLeaderboard");
}

TEST_F(RankingScreens, TheTournamentsPinnedRowDropsItsStatusMarkWhenAReplyNamesNoOwnPlace) {
    Open(GameContentType::TournamentIntro, GameContentType::Tournament, "GameplayHudTournament", "ValtorLeaderboard");
    // Resolved once and kept: the replies below have to update this same row, not put another in
    // its place.
    auto pinned = game->Resolve<ValtorLeaderboardController>()->MyLeaderboardItem();

    HardCurrencyLeaderboardReply reply;
    reply.Top = {Place(1, "500"), Place(2, "300")};
    // Place 12 is not among the two listed rows, so the pinned row is the only one that can show
    // it. Its membership is left at 0, and the mark is expected all the same.
    reply.MyPlace = Place(12, "300");
    game->Bus().Fire(SignalHardCurrencyLeaderboardList(reply));
    ASSERT_TRUE(pinned->MembershipIcon.GetNode().ActiveSelf()) << "a ranked player wears the status mark";
    EXPECT_EQ(pinned->Place->Text(), "12");

    // No own place, or an unranked one: the row is reset and the mark goes with it.
    for (const std::optional<LeaderboardPlace>& mine : {std::optional<LeaderboardPlace>(),
                                                        std::optional<LeaderboardPlace>(Place(-1, "0"))}) {
        // Each pass ranks the player again first. Without that the second pass would start from a
        // row already reset and prove nothing.
        reply.MyPlace = Place(12, "300");
        game->Bus().Fire(SignalHardCurrencyLeaderboardList(reply));
        reply.MyPlace = mine;
        game->Bus().Fire(SignalHardCurrencyLeaderboardList(reply));
        // The message tells the cases apart: false for a reply without an own place, true for the
        // place of -1.
        EXPECT_FALSE(pinned->MembershipIcon.GetNode().ActiveSelf()) << mine.has_value();
        EXPECT_EQ(pinned->Place->Text(), "-") << mine.has_value();
        EXPECT_EQ(pinned->Score->Text(), "-") << mine.has_value();
    }
}

}  // namespace
}  // namespace tindrel::testing
