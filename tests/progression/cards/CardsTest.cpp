#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/locations/CurrentLocationHolder.h"
#include "ecs/bootstrap/InstallTable.h"
#include "foundation/signals/SignalCardLevelUp.h"
#include "foundation/signals/SignalCardLevelUpFailed.h"
#include "foundation/signals/SignalNotEnoughScience.h"
#include "foundation/signals/SignalNotificationImage.h"
#include "foundation/signals/SignalSetCardLevelUp.h"
#include "foundation/signals/SignalWindowOpen.h"
#include "platform/core/Exceptions.h"
#include "tests/support/di/RecordingSignalLog.h"
#include "tests/support/progression/CardWorld.h"

namespace tindrel::testing {
namespace {

constexpr int32_t kCoach = 1;     // a coach needing location 3
constexpr int32_t kArtifact = 2;  // an artifact open from the start
constexpr int32_t kRare = 3;      // a rare coach, owned in most tests

// The last three numbers of a row are the top level, the location level that opens the card and
// the skill id. For the artifact these are 10, 0 and 102, which is why its skill commands read
// 102/1 or 102/3.
std::vector<CardSettingsVo> Cards() {
    return {CardRow(kCoach, ECardType::Coach, ECardRarity::Common, 10, 3, 101),
            CardRow(kArtifact, ECardType::Artifact, ECardRarity::Common, 10, 0, 102),
            CardRow(kRare, ECardType::Coach, ECardRarity::Rare, 10, 1, 103)};
}

class CardsTest : public ::testing::Test {
protected:
    // Start isn't called here, so that a test can first hand out cards, swap a table or mark a
    // selection and have the systems find it at start-up.
    CardsTest() {
        world.CreateCards();
        world.AddCurrency(ECurrencyType::Science, 1000);
        // The recorders write into one list in the order of arrival, as in window(WaitingWindow),
        // so a single comparison covers both the content and the order of different signals.
        log.Record<SignalWindowOpen>("window", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalNotEnoughScience>("notEnoughScience",
                                            [](const SignalNotEnoughScience& s) { return std::to_string(s._value); })
            .Record<SignalSetCardLevelUp>("setCardLevelUp",
                                          [](const SignalSetCardLevelUp& s) { return std::to_string(s.CardId); });
    }

    // Counts the level-up actions waiting to be processed. Called between LevelUpCard and Frame,
    // it shows how many requests the service really posted.
    int ActionCount() {
        int count = 0;
        for (ActionEntity* action : world.contexts->action().GetEntities()) count += action->hasLevelUpCard() ? 1 : 0;
        return count;
    }

    CardWorld world{Cards()};
    // Attaches to the world's bus and so has to be declared after the world.
    RecordingSignalLog log{*world.bus};
};

TEST_F(CardsTest, EachSystemIsRegisteredAndInstalledAtItsOrder) {
    const std::vector<std::string> mine = {
        "CoachRecoverySystem", "CardSkillLevelUpSystem", "CardSkillSystem", "CheckHardOnSciencePurchaseSystem",
        "SciencePurchaseSystem", "CardExperienceUpdatedSystem", "CardsInitializeSystem", "CheckLevelUpReadinessSystem",
        "CardLevelUpSystem", "CardStateUpdateSystem", "CoachActivatedSystem", "CoachUnlinkSystem", "CoachLinkSystem",
        "ShowCardInfoSystem", "CoachDeactivatedSystem", "CoachCooldownFinishedSystem", "AddCardExperienceSystem",
        "CoachTimerReplacedSystem", "CoachTimerSystem", "CardsStateUpdateSystem", "CheckCardExperienceSystem",
        "CoachDeactivationSystem", "CoachActivationSystem", "CheckScienceSystem", "LevelUpCardSystem",
        "CoachUnselectionSystem", "CoachSelectionSystem", "OnCardLevelUpSystem", "CoachLevelUpSystem"};
    // Listed in install order: the project list, then the game list, ties in table order.
    std::vector<std::string> installed;
    for (const InstallEntry& entry : InstallTable::Entries()) {
        // Keeps only the entries registered in this world, without changing their relative order.
        if (world.registry.Find(entry.Name) != nullptr) installed.emplace_back(entry.Name);
    }
    EXPECT_EQ(installed, mine);
    // The comparison above can't see a system that is in the container but has no entry in the
    // table; the equal count rules that out.
    EXPECT_EQ(world.container.ResolveAllLocal<ecs::ISystem>().size(), mine.size());
}

TEST_F(CardsTest, LocationLevelsMakeCardsAccessibleAndNeverBack) {
    world.Start();
    struct Case {
        int32_t level;
        ECardState coach;
    };
    // The artifact needs location 0: the first command, posted at subscription, opens it.
    const Case cases[] = {{1, ECardState::Unavailable}, {2, ECardState::Unavailable}, {3, ECardState::Accessible},
                          {5, ECardState::Accessible}, {1, ECardState::Accessible}};
    // The coach opens at location 3, so levels 1 and 2 leave it closed. The last case falls from 5
    // back to 1 and the coach stays Accessible, since an opened card is never closed again.
    for (const Case& c : cases) {
        world.location->SetLevel(c.level);
        world.Frame();
        EXPECT_EQ(world.Card(kCoach).state()->Value, c.coach) << "level " << c.level;
        // The component with the required level exists only while the card is closed and is
        // removed when it opens.
        EXPECT_EQ(world.Card(kCoach).hasAdventureMapLevelToAccess(), c.coach == ECardState::Unavailable);
        EXPECT_EQ(world.Card(kArtifact).state()->Value, ECardState::Accessible);
    }
}

TEST_F(CardsTest, ExperienceByCardState) {
    // Level 9 is one below the top level of 10, so the card still collects experience, with the
    // level-10 target of 1000.
    world.Own(kRare, 9, 50);
    world.Start();
    world.Frame();
    struct Case {
        const char* name;
        int32_t card;
        int32_t amount;
        ECardState state;
        bool hasExperience;
        int64_t experience;
        int64_t target;
    };
    // The cases share one world and build on each other, so their order matters: the artifact goes
    // 25, 25 + 30 = 55, 55 - 5 = 50, and the rare coach 50 + 70 = 120.
    const Case cases[] = {
        {"unavailable gains nothing", kCoach, 40, ECardState::Unavailable, false, 0, 0},
        {"accessible becomes owned at level 1 with level-2 targets", kArtifact, 25, ECardState::Available, true, 25,
         200},
        {"owned adds up", kArtifact, 30, ECardState::Available, true, 55, 200},
        {"a negative amount lowers it", kArtifact, -5, ECardState::Available, true, 50, 200},
        {"owned rare below its top", kRare, 70, ECardState::Available, true, 120, 1000},
    };
    for (const Case& c : cases) {
        world.cardService->AddCardExperience(c.card, c.amount);
        world.Frame();
        const CardEntity& card = world.Card(c.card);
        EXPECT_EQ(card.state()->Value, c.state) << c.name;
        // Fatal because the value checks below read the component and need it to exist.
        ASSERT_EQ(card.hasExperience(), c.hasExperience) << c.name;
        if (!c.hasExperience) continue;
        EXPECT_EQ(card.experience()->Value, c.experience) << c.name;
        EXPECT_EQ(card.experienceForLevelUp()->Value, c.target) << c.name;
    }
    EXPECT_EQ(world.Card(kArtifact).level()->Value, 1);
    EXPECT_EQ(world.Card(kArtifact).levelUpPrice()->Value, 20);
    // The artifact's first experience made it owned, which puts its skill in force.
    EXPECT_EQ(world.UseSkillCommands(), (std::vector<std::string>{"102/1"}));

    // An id with no card is dropped without touching anything.
    world.cardService->AddCardExperience(99, 10);
    world.Frame();
    EXPECT_TRUE(world.contexts->command().GetGroup(CommandMatcher::AddCardExperience()).GetEntities().empty());
}

TEST_F(CardsTest, OneLevelUpInFlightUntilTheBackendConfirms) {
    // Going from level 4 to 5 takes 500 experience and 100 science, so 630 is enough and leaves
    // 130 over.
    world.Own(kRare, 4, 630);
    world.Start();
    world.cardService->LevelUpCard(kRare);
    // Dropped, because the first request is still pending; two actions would send two upgrades to
    // the backend.
    world.cardService->LevelUpCard(kRare);
    EXPECT_EQ(ActionCount(), 1);
    world.Frame();
    EXPECT_EQ(world.api->Count("UpgradeCard"), 1u);
    EXPECT_TRUE(world.cardService->IsLevelUpProcessActive());

    // The confirmation ends the wait at once, but level, experience and balance change only in the
    // Frame after it.
    world.bus->Fire(SignalCardLevelUp{});
    EXPECT_FALSE(world.cardService->IsLevelUpProcessActive());
    world.Frame();
    const CardEntity& card = world.Card(kRare);
    EXPECT_EQ(card.level()->Value, 5);
    // 630 - 500 = 130 carries over towards the next target, 600, and isn't reset to zero.
    EXPECT_EQ(card.experience()->Value, 130);
    EXPECT_EQ(card.experienceForLevelUp()->Value, 600);
    EXPECT_EQ(card.levelUpPrice()->Value, 120);
    EXPECT_EQ(world.Balance(ECurrencyType::Science), 1000 - 100);
    EXPECT_EQ(world.analytics->Events, (std::vector<std::string>{"cards.levelUp typeId3=level5"}));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"window(WaitingWindow)", "setCardLevelUp(3)",
                                                   "window(CardLevelUpWindow)"}));

    // A confirmation with nothing pending changes nothing.
    world.bus->Fire(SignalCardLevelUp{});
    world.Frame();
    EXPECT_EQ(world.Card(kRare).level()->Value, 5);

    // The service is free again, so this posts an action even though 130 of 600 isn't enough.
    // Experience and science are checked by the systems in the Frame, not by LevelUpCard.
    world.cardService->LevelUpCard(kRare);
    EXPECT_EQ(ActionCount(), 1);
}

TEST_F(CardsTest, EveryLevelUpOutcomeEndsThePendingLevelUp) {
    struct Case {
        const char* name;
        int32_t card;
        int32_t level;
        int64_t experience;
        long science;
        bool sent;
        std::vector<std::string> signals;
    };
    // The rare coach needs 500 experience and 100 science for level 5, and both limits are
    // inclusive: 499 fails without a signal, 500 passes. With 40 science the signal carries the
    // missing amount, 100 - 40 = 60, and not the price.
    const Case cases[] = {
        {"too little experience", kRare, 4, 499, 1000, false, {}},
        {"experience exactly the target", kRare, 4, 500, 1000, true, {"window(WaitingWindow)"}},
        {"too little science", kRare, 4, 500, 40, false, {"notEnoughScience(60)", "window(NotEnoughScienceWindow)"}},
        {"science exactly the price", kRare, 4, 500, 100, true, {"window(WaitingWindow)"}},
        {"not owned: no level-up components", kCoach, 0, 0, 1000, false, {}},
        {"at the top level", kRare, 10, 0, 1000, false, {}},
        {"no such card", 99, 0, 0, 1000, false, {}},
    };
    for (const Case& c : cases) {
        // A new world for each case, because a level-up that was sent stays pending and would
        // block the request of the next case.
        CardWorld fresh{Cards()};
        fresh.CreateCards();
        fresh.AddCurrency(ECurrencyType::Science, c.science);
        // Level 0 marks a row whose card isn't handed to the player.
        if (c.level > 0) fresh.Own(c.card, c.level, c.experience);
        RecordingSignalLog heard{*fresh.bus};
        heard.Record<SignalWindowOpen>("window", [](const SignalWindowOpen& s) { return s.WindowType; })
            .Record<SignalNotEnoughScience>("notEnoughScience",
                                            [](const SignalNotEnoughScience& s) { return std::to_string(s._value); });
        fresh.Start();
        fresh.cardService->LevelUpCard(c.card);
        fresh.Frame();
        EXPECT_EQ(fresh.api->Count("UpgradeCard"), c.sent ? 1u : 0u) << c.name;
        EXPECT_EQ(heard.Lines, c.signals) << c.name;
        // A veto frees the next request at once; a sent one waits for the backend.
        EXPECT_EQ(fresh.cardService->IsLevelUpProcessActive(), c.sent) << c.name;
    }
}

TEST_F(CardsTest, AFailedOrUnansweredLevelUpEndsItsWait) {
    world.Own(kRare, 4, 630);
    world.Start();
    world.cardService->LevelUpCard(kRare);
    world.Frame();
    // The backend's failure ends the wait at once, and a reply after it is not applied.
    world.bus->Fire(SignalCardLevelUpFailed(ValtorApiErrorCode::InvalidSpinType));
    EXPECT_FALSE(world.cardService->IsLevelUpProcessActive());
    world.bus->Fire(SignalCardLevelUp{});
    world.Frame();
    EXPECT_EQ(world.Card(kRare).level()->Value, 4);

    // Accepted straight after the failure, which shows that the late confirmation above left
    // nothing pending. The API count of 2 covers both requests.
    world.cardService->LevelUpCard(kRare);
    world.Frame();
    EXPECT_EQ(world.api->Count("UpgradeCard"), 2u);
    // No reply: the wait ends after the time-out, and a reply after that is not applied.
    world.scheduler->Update(CardService::LevelUpReplyTimeoutSeconds + 1.0f, CardService::LevelUpReplyTimeoutSeconds + 1.0f);
    // The wait is timed by the scheduler, which was moved one second past the limit. Frames alone
    // don't advance it here.
    EXPECT_FALSE(world.cardService->IsLevelUpProcessActive());
    world.bus->Fire(SignalCardLevelUp{});
    world.Frame();
    EXPECT_EQ(world.Card(kRare).level()->Value, 4);
}

TEST_F(CardsTest, ReturningToTheMenuEndsThePendingLevelUpAndTheNextLoadListensAgain) {
    world.Own(kRare, 4, 630);
    world.Start();
    world.cardService->LevelUpCard(kRare);
    world.Frame();
    // Dispose ends the wait and the listening, so the confirmation fired below finds nobody to
    // apply it.
    world.cardService->Dispose();
    EXPECT_FALSE(world.cardService->IsLevelUpProcessActive());
    world.bus->Fire(SignalCardLevelUp{});

    world.cardService->InitializeAfterLoad();
    world.cardService->LevelUpCard(kRare);
    EXPECT_TRUE(world.cardService->IsLevelUpProcessActive());
    // Fired directly and without a Frame, so it is the service itself that hears it. This shows
    // that InitializeAfterLoad subscribed again and that a lack of science also ends the wait.
    world.bus->Fire(SignalNotEnoughScience(5));
    EXPECT_FALSE(world.cardService->IsLevelUpProcessActive());
}

TEST_F(CardsTest, ALevelUpToTheTopRemovesTheExperienceComponents) {
    // One level below the top, with exactly the 1000 experience the last step needs; its price is
    // 200.
    world.Own(kRare, 9, 1000);
    world.Start();
    world.cardService->LevelUpCard(kRare);
    world.Frame();
    world.bus->Fire(SignalCardLevelUp{});
    world.Frame();
    const CardEntity& card = world.Card(kRare);
    EXPECT_EQ(card.level()->Value, 10);
    // At the top there is no next level to aim for, so experience, target and price are all
    // removed. Their absence is what marks the card as finished: experience added afterwards finds
    // no component to raise.
    EXPECT_FALSE(card.hasExperience());
    EXPECT_FALSE(card.hasExperienceForLevelUp());
    EXPECT_FALSE(card.hasLevelUpPrice());
    EXPECT_EQ(world.Balance(ECurrencyType::Science), 1000 - 200);

    world.cardService->AddCardExperience(kRare, 50);
    world.Frame();
    EXPECT_FALSE(world.Card(kRare).hasExperience());
}

TEST_F(CardsTest, AMissingTableRowLeavesTheCardAndTheBalanceAsTheyWere) {
    world.cardsUpgrade->SetCardUpgradeVos(UpgradeRows(5));  // no level-6 row
    world.Own(kRare, 4, 630);
    world.Start();
    world.cardService->LevelUpCard(kRare);
    world.Frame();
    world.bus->Fire(SignalCardLevelUp{});
    // Reaching level 5 also needs the level-6 row for the new target and price. The lookup has to
    // come before any change, so that the exception leaves level 4, 630 experience and 1000
    // science in place and not a half-applied level-up.
    EXPECT_THROW(world.Frame(), core::Exception);
    const CardEntity& card = world.Card(kRare);
    EXPECT_EQ(card.level()->Value, 4);
    EXPECT_EQ(card.experience()->Value, 630);
    EXPECT_EQ(world.Balance(ECurrencyType::Science), 1000);
}

TEST_F(CardsTest, StartUpLinksTheScreensAndRunsTheExperienceReactionsOnce) {
    world.Own(kRare, 2, 300);
    // Selected before Start, so that start-up also has a coach to link to the selection and
    // platform screens.
    world.Card(kRare).isSelected(true);
    world.Start();
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"list.link 1", "list.link 2", "list.link 3", "selection.link 3",
                                                       "platform.link 3", "selection.selected 3 true"}));
    std::vector<bool> marks;
    // Subscribed after Start, so the list holds only what the first Frame sends: a single active
    // mark, where a reaction that ran twice would give two.
    auto markLog = world.bus->Subscribe<SignalNotificationImage>(
        [&](const SignalNotificationImage& s) { marks.push_back(s.IsActive); });
    world.Screens.clear();
    world.Frame();
    EXPECT_EQ(marks, (std::vector<bool>{true}));
    EXPECT_NE(std::find(world.Screens.begin(), world.Screens.end(), "list.experience 3"), world.Screens.end());
}

TEST(CardsStartUpTest, ANewPlayerWithoutExperiencedCardsStartsCleanly) {
    CardWorld world{Cards()};
    world.CreateCards();
    world.Start();
    world.Frame();
    // A second Frame must add no lines, as the state changes were dealt with in the first. The
    // other coach is missing from the state lines because it opens only at location 3.
    world.Frame();
    // Location 1 opens the artifact and the rare coach; no experience reaction runs.
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"list.link 1", "list.link 2", "list.link 3", "list.state 2",
                                                       "list.state 3"}));
}

TEST_F(CardsTest, ShowCardDetailsOpensTheInformationWindow) {
    world.Start();
    // Start has already written link lines for the cards; clearing them leaves only what this
    // request causes.
    world.Screens.clear();
    world.cardService->ShowCardDetails(kRare);
    world.Frame();
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"info.link 3"}));
    EXPECT_EQ(log.Lines, (std::vector<std::string>{"window(CardInfoWindow)"}));
    EXPECT_EQ(world.analytics->Events, (std::vector<std::string>{"cards.infoOpen typeId=(int)3"}));
}

TEST_F(CardsTest, AnOwnedArtifactPutsItsSkillInForceAtEachStateChangeAndACoachJoinsTheSelection) {
    world.Start();
    world.Frame();
    // Two Frames let the changes from start-up settle, so that what is recorded afterwards comes
    // from the two cards changed below.
    world.Frame();
    world.Screens.clear();
    world.Own(kArtifact, 3, 0);
    // Becoming Available also gives the coach its experience and level, which is why both show up
    // for card 3 in the screen lines.
    CardExtensions::UpdateState(world.Card(kRare), ECardState::Available);
    world.Frame();
    // Only the artifact issues a command, as skill 102 at level 3. The coach becomes owned in the
    // same Frame but joins the selection without putting its skill in force.
    EXPECT_EQ(world.UseSkillCommands(), (std::vector<std::string>{"102/3"}));
    // Experience and level reactions come first by install order; the coach's level also redraws its skill.
    EXPECT_EQ(world.Screens, (std::vector<std::string>{"list.experience 2", "list.experience 3", "list.level 2",
                                                       "list.level 3", "list.state 2", "list.state 3",
                                                       "selection.link 3", "selection.skill 3"}));

    // The same state again counts as a change.
    world.Card(kArtifact).ReplaceState(ECardState::Available);
    world.Frame();
    // The list is cumulative: the first entry is from the earlier Frame and the second from the
    // replaced state, since replacing a component triggers the reaction even when the value is
    // equal.
    EXPECT_EQ(world.UseSkillCommands(), (std::vector<std::string>{"102/3", "102/3"}));
}

}  // namespace
}  // namespace tindrel::testing
