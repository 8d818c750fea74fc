/*
 * Checks that component changes reach registered listeners through the generated event features of
 * six contexts: Card, Item, Skill, Parameter, Lootbox and Jackpot. Each test builds its own
 * Contexts and constructs the feature before it creates an entity, then registers a recorder,
 * changes components and calls Deliver. Nothing is told at the moment of a change; callbacks come
 * during Deliver, in the feature's order and with the values present at that time. The recorders
 * turn callbacks into text lines in one log, so a single vector comparison checks which calls
 * came, their order and their values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/generated/Card/CardContext.h"
#include "ecs/generated/Card/CardEventSystems.h"
#include "ecs/generated/Contexts.h"
#include "ecs/generated/Item/ItemContext.h"
#include "ecs/generated/Item/ItemEventSystems.h"
#include "ecs/generated/Jackpot/JackpotContext.h"
#include "ecs/generated/Jackpot/JackpotEventSystems.h"
#include "ecs/generated/Lootbox/LootboxContext.h"
#include "ecs/generated/Lootbox/LootboxEventSystems.h"
#include "ecs/generated/Parameter/ParameterContext.h"
#include "ecs/generated/Parameter/ParameterEventSystems.h"
#include "ecs/generated/Skill/SkillContext.h"
#include "ecs/generated/Skill/SkillEventSystems.h"

namespace tindrel {
namespace {

using Log = std::vector<std::string>;

// Runs one Execute pass through the IExecuteSystem base. Where a test puts this call decides how
// changes are batched: several changes to one component before a single call end in one callback
// with the last value, while a call after each change tells them one by one.
void Deliver(ecs::Feature& feature) { static_cast<ecs::IExecuteSystem&>(feature).Execute(); }

// One object takes all fifteen card events, because the order between different events can only be
// seen if they share a log. Level has a value event but no removed event, which is why the list is
// odd in length. The logged texts are what the tests compare, so renaming one means changing the
// expected lists too.
struct CardRecorder : IActiveListener, IActiveRemovedListener, ICardCooldownListener, ICardCooldownRemovedListener,
                      ICardTimerListener, ICardTimerRemovedListener, ICardTimerTimeLeftListener,
                      ICardTimerTimeLeftRemovedListener, ICoachActivityTimerListener,
                      ICoachActivityTimerRemovedListener, ICoachCooldownTimerListener,
                      ICoachCooldownTimerRemovedListener, IExperienceListener, IExperienceRemovedListener,
                      ILevelListener {
    // Grows in call order and is not cleared by the recorder; a test that wants to look at a
    // second batch alone has to clear it first.
    Log log;
    void OnActive(CardEntity&) override { log.push_back("OnActive"); }
    void OnActiveRemoved(CardEntity&) override { log.push_back("OnActiveRemoved"); }
    void OnCooldown(CardEntity&) override { log.push_back("OnCooldown"); }
    void OnCooldownRemoved(CardEntity&) override { log.push_back("OnCooldownRemoved"); }
    // Events that carry a value append it after one space, so a timer of 1000 becomes "OnTimer
    // 1000" and a wrong value fails the same comparison as a wrong order.
    void OnTimer(CardEntity&, int64_t seconds) override { log.push_back("OnTimer " + std::to_string(seconds)); }
    void OnTimerRemoved(CardEntity&) override { log.push_back("OnTimerRemoved"); }
    void OnTimerTimeLeft(CardEntity&, int64_t seconds) override {
        log.push_back("OnTimerTimeLeft " + std::to_string(seconds));
    }
    void OnTimerTimeLeftRemoved(CardEntity&) override { log.push_back("OnTimerTimeLeftRemoved"); }
    void OnCoachActivityTimer(CardEntity&, int64_t value) override {
        log.push_back("OnCoachActivityTimer " + std::to_string(value));
    }
    void OnCoachActivityTimerRemoved(CardEntity&) override { log.push_back("OnCoachActivityTimerRemoved"); }
    void OnCoachCooldownTimer(CardEntity&, int64_t value) override {
        log.push_back("OnCoachCooldownTimer " + std::to_string(value));
    }
    void OnCoachCooldownTimerRemoved(CardEntity&) override { log.push_back("OnCoachCooldownTimerRemoved"); }
    void OnExperience(CardEntity&, int64_t value) override { log.push_back("OnExperience " + std::to_string(value)); }
    void OnExperienceRemoved(CardEntity&) override { log.push_back("OnExperienceRemoved"); }
    void OnLevel(CardEntity&, int32_t value) override { log.push_back("OnLevel " + std::to_string(value)); }

    // Registers this recorder for each of its fifteen interfaces on one card. The card is handed a
    // plain pointer to it, so the recorder must stay alive for as long as a Deliver can still
    // reach that card.
    void ListenTo(CardEntity& card) {
        card.AddActiveListener(this);
        card.AddActiveRemovedListener(this);
        card.AddCardCooldownListener(this);
        card.AddCardCooldownRemovedListener(this);
        card.AddCardTimerListener(this);
        card.AddCardTimerRemovedListener(this);
        card.AddCardTimerTimeLeftListener(this);
        card.AddCardTimerTimeLeftRemovedListener(this);
        card.AddCoachActivityTimerListener(this);
        card.AddCoachActivityTimerRemovedListener(this);
        card.AddCoachCooldownTimerListener(this);
        card.AddCoachCooldownTimerRemovedListener(this);
        card.AddExperienceListener(this);
        card.AddExperienceRemovedListener(this);
        card.AddLevelListener(this);
    }
};

// Goes through one batch of additions and one batch of removals, with a listener for each card
// event on the same entity.
TEST(CardEventSystemsTest, TheFifteenEventsReachTheirListenersInFeatureOrder) {
    Contexts contexts;
    CardEventSystems feature(contexts.card());
    CardEntity* card = contexts.card().CreateEntity();
    CardRecorder recorder;
    recorder.ListenTo(*card);
    Deliver(feature);  // registering announces listener components only
    // Stops the test here on failure, since a leftover entry would also spoil the whole-log
    // comparison that follows.
    ASSERT_TRUE(recorder.log.empty());

    // Changed in reverse: delivery follows the feature, not the order of the changes.
    card->AddTimerTimeLeft(30);
    card->AddTimer(1000);
    card->AddLevel(2);
    card->AddExperience(5);
    card->isCooldown(true);
    card->AddCoachCooldownTimer(8);
    card->AddCoachActivityTimer(9);
    card->isActive(true);
    Deliver(feature);
    // TimerTimeLeft was added first and is told last; Active was set last and is told first. Eight
    // changes give eight entries, and no removed event is among them.
    EXPECT_EQ(recorder.log, (Log{"OnActive", "OnCoachActivityTimer 9", "OnCoachCooldownTimer 8", "OnCooldown",
                                 "OnExperience 5", "OnLevel 2", "OnTimer 1000", "OnTimerTimeLeft 30"}));

    // Without this the eight entries of the first batch would stand in front of the removals.
    recorder.log.clear();
    card->RemoveTimerTimeLeft();
    card->RemoveTimer();
    card->RemoveLevel();  // no removed event
    card->RemoveExperience();
    card->isCooldown(false);
    card->RemoveCoachCooldownTimer();
    card->RemoveCoachActivityTimer();
    card->isActive(false);
    Deliver(feature);
    // Eight components are taken away but only seven entries appear, because Level is dropped
    // silently. The order is again that of the feature: Active is cleared last and told first.
    EXPECT_EQ(recorder.log, (Log{"OnActiveRemoved", "OnCoachActivityTimerRemoved", "OnCoachCooldownTimerRemoved",
                                 "OnCooldownRemoved", "OnExperienceRemoved", "OnTimerRemoved",
                                 "OnTimerTimeLeftRemoved"}));
}

// Covers both directions of a redundant flag write: false on a new card, and true on a card that
// already has the flag.
TEST(CardEventSystemsTest, AFlagSetToItsValueFiresNothing) {
    Contexts contexts;
    CardEventSystems feature(contexts.card());
    CardEntity* card = contexts.card().CreateEntity();
    CardRecorder recorder;
    card->AddCardCooldownListener(&recorder);
    card->AddCardCooldownRemovedListener(&recorder);

    card->isCooldown(false);  // already false
    Deliver(feature);
    EXPECT_TRUE(recorder.log.empty());

    card->isCooldown(true);
    // Delivering here, before the flag is set again, keeps the two writes in separate batches. In
    // one shared batch they could merge into a single call, and the test could not tell whether
    // the second write counted as a change.
    Deliver(feature);
    card->isCooldown(true);  // already true
    Deliver(feature);
    // Three writes and three deliveries leave one entry, from the single write that went from
    // false to true.
    EXPECT_EQ(recorder.log, Log{"OnCooldown"});
}

// Combines two near misses in one delivery: the watched event on an entity without a listener, and
// a different event on the entity that has one.
TEST(CardEventSystemsTest, ListenersOfOtherEntitiesAndOtherEventsHearNothing) {
    Contexts contexts;
    CardEventSystems feature(contexts.card());
    CardEntity* watched = contexts.card().CreateEntity();
    CardEntity* other = contexts.card().CreateEntity();
    CardRecorder recorder;
    // Only Experience is listened to, and only on this card. The Experience change below is on the
    // other card, and this card changes its Level instead, so neither fits.
    watched->AddExperienceListener(&recorder);
    other->AddExperience(1);
    watched->AddLevel(1);
    Deliver(feature);
    EXPECT_TRUE(recorder.log.empty());
}

// Logs the amount through get_str, which writes the whole number in decimal, so amounts beyond 64
// bits can be compared exactly.
struct ItemRecorder : ICurrencyAmountListener {
    Log log;
    void OnCurrencyAmount(ItemEntity&, const mpz_class& value) override {
        log.push_back("OnCurrencyAmount " + value.get_str());
    }
};

// Also checks the other end of a registration: after the listener is removed, a further change
// must leave the log as it was.
TEST(ItemEventSystemsTest, SeveralAmountChangesGiveOneCallWithTheLastAmount) {
    Contexts contexts;
    ItemEventSystems feature(contexts.item());
    ItemEntity* coins = contexts.item().CreateEntity();
    coins->AddCurrencyType(ECurrencyType::Soft);
    coins->AddCurrencyAmount(mpz_class(10));
    ItemRecorder recorder;
    // Registered after the amount 10 was added but before any delivery. The amount then goes from
    // 10 to 11 to the thirty-digit number, and the single pass reports just the last one.
    coins->AddCurrencyAmountListener(&recorder);
    coins->ReplaceCurrencyAmount(mpz_class(11));
    // Built from a string because a number with thirty digits does not fit any built-in integer
    // literal.
    coins->ReplaceCurrencyAmount(mpz_class("123456789012345678901234567890"));
    Deliver(feature);
    EXPECT_EQ(recorder.log, Log{"OnCurrencyAmount 123456789012345678901234567890"});

    coins->RemoveCurrencyAmountListener(&recorder);
    // Taking away the only listener removes the listener component itself, not just the entry in
    // it.
    EXPECT_FALSE(coins->hasCurrencyAmountListener());
    coins->ReplaceCurrencyAmount(mpz_class(1));
    Deliver(feature);
    // The log was not cleared, so a size of 1 means the earlier entry is still the only one and
    // the change to 1 was not told.
    EXPECT_EQ(recorder.log.size(), 1u);
}

// Holds the timer events of a skill, two with values and two for removal, in one log so that their
// order can be compared across deliveries.
struct SkillRecorder : ISkillTimerListener, ISkillTimerRemovedListener, ISkillTimerTimeLeftListener,
                       ISkillTimerTimeLeftRemovedListener {
    Log log;
    void OnTimer(SkillEntity&, int64_t seconds) override { log.push_back("OnTimer " + std::to_string(seconds)); }
    void OnTimerRemoved(SkillEntity&) override { log.push_back("OnTimerRemoved"); }
    void OnTimerTimeLeft(SkillEntity&, int64_t seconds) override {
        log.push_back("OnTimerTimeLeft " + std::to_string(seconds));
    }
    void OnTimerTimeLeftRemoved(SkillEntity&) override { log.push_back("OnTimerTimeLeftRemoved"); }
};

// Adds and removes the two timer components in the reverse of the feature's order, as the card
// test does, with one delivery after each pair.
TEST(SkillEventSystemsTest, TimerEventsReachTheirListenersInFeatureOrder) {
    Contexts contexts;
    SkillEventSystems feature(contexts.skill());
    SkillEntity* skill = contexts.skill().CreateEntity();
    SkillRecorder recorder;
    skill->AddSkillTimerListener(&recorder);
    skill->AddSkillTimerRemovedListener(&recorder);
    skill->AddSkillTimerTimeLeftListener(&recorder);
    skill->AddSkillTimerTimeLeftRemovedListener(&recorder);
    skill->AddTimerTimeLeft(60);
    skill->AddTimer(500);
    // Has to run before the removals below, while the values 500 and 60 are still on the entity to
    // be read.
    Deliver(feature);
    skill->RemoveTimerTimeLeft();
    skill->RemoveTimer();
    Deliver(feature);
    // The log is kept over both deliveries: the first two entries come from the additions, the
    // last two from the removals. In each pair the timer precedes its time left, although the time
    // left was changed first.
    EXPECT_EQ(recorder.log, (Log{"OnTimer 500", "OnTimerTimeLeft 60", "OnTimerRemoved", "OnTimerTimeLeftRemoved"}));
}

// Logs both parameter events with the text form of their BigDecimal value, so that the expected
// list can be written as plain strings.
struct ParameterRecorder : IAddListener, IMultiplierListener {
    Log log;
    void OnAdd(ParameterEntity&, const BigDecimal& value) override { log.push_back("OnAdd " + value.ToString()); }
    void OnMultiplier(ParameterEntity&, const BigDecimal& value) override {
        log.push_back("OnMultiplier " + value.ToString());
    }
};

// Add and Multiplier are separate components, so each one merges its own changes and gives its own
// call.
TEST(ParameterEventSystemsTest, AddIsToldBeforeMultiplierWithTheValuesAtTheRun) {
    Contexts contexts;
    ParameterEventSystems feature(contexts.parameter());
    ParameterEntity* income = contexts.parameter().CreateEntity();
    income->AddType(EParameterType::Income);
    income->AddAdd(BigDecimal(0));
    income->AddMultiplier(BigDecimal(1));
    ParameterRecorder recorder;
    // The Multiplier listener is registered first and its value is changed first, so neither order
    // can explain why Add is told first.
    income->AddMultiplierListener(&recorder);
    income->AddAddListener(&recorder);
    income->ReplaceMultiplier(BigDecimal(2));
    income->ReplaceMultiplier(BigDecimal(3));
    income->ReplaceAdd(BigDecimal(5));
    Deliver(feature);
    // Multiplier went through 1, 2 and 3 before the run and only 3 is told; Add went from 0 to 5
    // and only 5 is told.
    EXPECT_EQ(recorder.log, (Log{"OnAdd 5", "OnMultiplier 3"}));
}

// Takes the nine lootbox events in one log. Amount is the one without a removed event, so there
// are five value or flag events and four removals.
struct LootboxRecorder : IAmountListener, ILootboxCooldownListener, ILootboxCooldownRemovedListener,
                         ILootboxCooldownTimerListener, ILootboxCooldownTimerRemovedListener, ILootboxTimerListener,
                         ILootboxTimerRemovedListener, ILootboxTimerTimeLeftListener,
                         ILootboxTimerTimeLeftRemovedListener {
    Log log;
    void OnAmount(LootboxEntity&, int32_t value) override { log.push_back("OnAmount " + std::to_string(value)); }
    void OnCooldown(LootboxEntity&) override { log.push_back("OnCooldown"); }
    void OnCooldownRemoved(LootboxEntity&) override { log.push_back("OnCooldownRemoved"); }
    void OnLootboxCooldownTimer(LootboxEntity&, int64_t value) override {
        log.push_back("OnLootboxCooldownTimer " + std::to_string(value));
    }
    void OnLootboxCooldownTimerRemoved(LootboxEntity&) override { log.push_back("OnLootboxCooldownTimerRemoved"); }
    void OnTimer(LootboxEntity&, int64_t seconds) override { log.push_back("OnTimer " + std::to_string(seconds)); }
    void OnTimerRemoved(LootboxEntity&) override { log.push_back("OnTimerRemoved"); }
    void OnTimerTimeLeft(LootboxEntity&, int64_t seconds) override {
        log.push_back("OnTimerTimeLeft " + std::to_string(seconds));
    }
    void OnTimerTimeLeftRemoved(LootboxEntity&) override { log.push_back("OnTimerTimeLeftRemoved"); }
};

// Follows the same two-batch pattern as the card test: changes made in reverse first, then
// removals.
TEST(LootboxEventSystemsTest, TheNineEventsReachTheirListenersInFeatureOrder) {
    Contexts contexts;
    LootboxEventSystems feature(contexts.lootbox());
    LootboxEntity* box = contexts.lootbox().CreateEntity();
    box->AddAmount(0);
    LootboxRecorder recorder;
    box->AddAmountListener(&recorder);
    box->AddLootboxCooldownListener(&recorder);
    box->AddLootboxCooldownRemovedListener(&recorder);
    box->AddLootboxCooldownTimerListener(&recorder);
    box->AddLootboxCooldownTimerRemovedListener(&recorder);
    box->AddLootboxTimerListener(&recorder);
    box->AddLootboxTimerRemovedListener(&recorder);
    box->AddLootboxTimerTimeLeftListener(&recorder);
    box->AddLootboxTimerTimeLeftRemovedListener(&recorder);

    box->AddTimerTimeLeft(59);
    box->AddTimer(700);
    box->AddLootboxCooldownTimer(3);
    box->isCooldown(true);
    box->ReplaceAmount(0);  // the same value still counts as a change
    Deliver(feature);
    EXPECT_EQ(recorder.log,
              (Log{"OnAmount 0", "OnCooldown", "OnLootboxCooldownTimer 3", "OnTimer 700", "OnTimerTimeLeft 59"}));

    // The time-left goes before the timer, yet the timer's removal is told first.
    recorder.log.clear();
    box->RemoveTimerTimeLeft();
    box->RemoveTimer();
    box->RemoveLootboxCooldownTimer();
    box->isCooldown(false);
    Deliver(feature);
    // Four entries for four removals. The amount was not touched in this batch, so OnAmount does
    // not come again.
    EXPECT_EQ(recorder.log, (Log{"OnCooldownRemoved", "OnLootboxCooldownTimerRemoved", "OnTimerRemoved",
                                 "OnTimerTimeLeftRemoved"}));
}

// Records the pool value with each call, so that two calls with different values can be told
// apart.
struct JackpotRecorder : IJackpotPoolListener {
    Log log;
    void OnJackpotPool(JackpotEntity&, int64_t value) override { log.push_back("OnJackpotPool " + std::to_string(value)); }
};

// Replacing a data component counts as a change even if the value is equal, unlike setting a flag
// to the state it already has.
TEST(JackpotEventSystemsTest, ReplacingThePoolWithItsValueStillReachesTheListener) {
    Contexts contexts;
    JackpotEventSystems feature(contexts.jackpot());
    // The setter returns the entity that holds the pool, which is where the listener has to be
    // registered.
    JackpotEntity* pool = contexts.jackpot().SetJackpotPool(0);
    JackpotRecorder recorder;
    pool->AddJackpotPoolListener(&recorder);
    // Uses up the change made by setting the pool. With that delivered and the log cleared, the
    // later "OnJackpotPool 0" can only come from the replacement with an equal value.
    Deliver(feature);
    recorder.log.clear();
    contexts.jackpot().ReplaceJackpotPool(0);
    Deliver(feature);
    contexts.jackpot().ReplaceJackpotPool(250);
    Deliver(feature);
    // One delivery after each replacement keeps 0 and 250 as two entries; a single delivery at the
    // end would have told only 250.
    EXPECT_EQ(recorder.log, (Log{"OnJackpotPool 0", "OnJackpotPool 250"}));
}

// Registering does not replay the past: a value delivered before the listener was there is not
// told to it later.
TEST(JackpotEventSystemsTest, ANewPoolEntityHasNoListenersUntilOneRegisters) {
    Contexts contexts;
    JackpotEventSystems feature(contexts.jackpot());
    JackpotRecorder recorder;
    contexts.jackpot().ReplaceJackpotPool(10);  // creates the entity
    Deliver(feature);
    contexts.jackpot().jackpotPoolEntity()->AddJackpotPoolListener(&recorder);
    // Replacing keeps the existing entity, and with it the listener just registered, so this
    // change is heard.
    contexts.jackpot().ReplaceJackpotPool(11);
    Deliver(feature);
    // The 10 is absent because its delivery ran while the entity had no listener.
    EXPECT_EQ(recorder.log, Log{"OnJackpotPool 11"});
}

}  // namespace
}  // namespace tindrel
