/*
 * Turns the content pack's quest and exchange definitions into replies, and records what the
 * player has completed. Completions of tasks and achievements rest on INSERT OR IGNORE followed by
 * Changes(): the count tells a first completion, which can pay, from a repeat, which gets the same
 * reply and no reward. Exchanges instead debit science, raise the day's counter and credit hard
 * currency. A new achievement can also pay the player's referrer.
 */
#include "local-backend/service/QuestRequests.h"

#include <string>

#include "platform/core/DateTime.h"
#include "webapi/records/AchievementsReply.h"
#include "webapi/records/CompleteAchievementReply.h"
#include "webapi/records/CompletedAchievementsReply.h"
#include "webapi/records/CompletedTasksReply.h"
#include "webapi/records/ExchangeCompleteReply.h"
#include "webapi/records/ExchangeReply.h"
#include "webapi/records/TaskCompleteReply.h"
#include "webapi/records/TasksReply.h"
#include "webapi/requests/CompleteAchievement.h"
#include "webapi/requests/ExchangeComplete.h"
#include "webapi/requests/TaskComplete.h"

namespace tindrel::localbackend {

using Code = ValtorApiErrorCode;

namespace {

// The table's numbers are those of the enumerations, checked at load.
std::string_view LifeTypeName(EventLifeType type) {
    switch (type) {
        case EventLifeType::PlayerLife: return "PlayerLife";
        case EventLifeType::Session: return "Session";
        case EventLifeType::Day: return "Day";
    }
    // Reached for a number outside the cases above, which the cast in ToQuest would let through.
    return "PlayerLife";
}

// Record must be constructible from a key and a reward and carry RewardType, Description and
// GameEvents, as Task and Achievement do here. The result has one English text and one event.
template <class Record>
Record ToQuest(const QuestDefinition& definition) {
    Record record(definition.Key, definition.Reward);
    record.RewardType = static_cast<RewardType>(definition.RewardType);
    record.Description = {Translation{"English", definition.Text}};
    auto lifeType = static_cast<EventLifeType>(definition.LifeType);
    GameEvent event(definition.EventKey, lifeType, definition.Count);
    event.EventLifeType = std::string(LifeTypeName(lifeType));
    record.GameEvents = {event};
    return record;
}

}  // namespace

Outcome QuestRequests::TaskList() {
    TasksReply reply;
    for (const QuestDefinition& quest : _content.DailyTasks) reply.Tasks.push_back(ToQuest<Task>(quest));
    reply.TasksUpdateAt = core::DateTime::FromUnixMilliseconds(NextMidnight());
    return Ok(reply);
}

// A completion already made answers the same result again without a second
// reward, so a resent completion (the client queues failed ones) is safe.
Outcome QuestRequests::TaskComplete() {
    auto request = Read<tindrel::TaskComplete>();
    const QuestDefinition* quest = _content.FindDailyTask(request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchTask);
    _db.Prepare("INSERT OR IGNORE INTO completed_tasks (player_id, task_key, day) VALUES (?1, ?2, ?3)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Bind(3, Today())
        .Run();
    // Changes() must be read before another write replaces it: 1 means the row is new, 0 that it
    // was already there. A reward of another type is not credited here, yet the completion still
    // counts.
    if (_db.Changes() == 1 && quest->RewardType == static_cast<std::int32_t>(RewardType::Hard)) CreditHard(quest->Reward);
    TaskCompleteReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome QuestRequests::CompletedTasks() {
    CompletedTasksReply reply;
    // Rows of earlier days may still be in the table, but the filter on day leaves them out.
    Statement query = _db.Prepare("SELECT task_key FROM completed_tasks WHERE player_id = ?1 AND day = ?2 ORDER BY task_key");
    query.Bind(1, Me().Id).Bind(2, Today());
    while (query.Step()) reply.Tasks.push_back(query.Text(0));
    return Ok(reply);
}

Outcome QuestRequests::AchievementsList() {
    AchievementsReply reply;
    for (const QuestDefinition& quest : _content.Achievements) reply.Achievements.push_back(ToQuest<Achievement>(quest));
    return Ok(reply);
}

// Unlike a daily task, an achievement has no day in its row, so it pays once per player.
Outcome QuestRequests::CompleteAchievement() {
    auto request = Read<tindrel::CompleteAchievement>();
    const QuestDefinition* quest = _content.FindAchievement(request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchAchievement);
    _db.Prepare("INSERT OR IGNORE INTO completed_achievements (player_id, achievement_key) VALUES (?1, ?2)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Run();
    if (_db.Changes() == 1) {
        if (quest->RewardType == static_cast<std::int32_t>(RewardType::Hard)) CreditHard(quest->Reward);
        // Runs after the insert so that its count includes this achievement, and does so whatever
        // the achievement's own reward type is.
        RewardReferrer();
    }
    CompleteAchievementReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome QuestRequests::CompletedAchievements() {
    CompletedAchievementsReply reply;
    Statement query = _db.Prepare(
        "SELECT achievement_key FROM completed_achievements WHERE player_id = ?1 ORDER BY achievement_key");
    query.Bind(1, Me().Id);
    while (query.Step()) reply.Achievements.push_back(query.Text(0));
    return Ok(reply);
}

// Counted at or past the threshold, so a referrer set after the player's
// achievements is credited at the next one.
void QuestRequests::RewardReferrer() {
    if (!Me().ReferrerId || _settings.ReferrerReward <= 0) return;
    Statement count = _db.Prepare("SELECT COUNT(*) FROM completed_achievements WHERE player_id = ?1");
    count.Bind(1, Me().Id);
    count.Step();
    // With a threshold of 3, the third achievement makes this test 3 < 3, which is false, and goes
    // on to the payment.
    if (count.Int(0) < _settings.ReferralAchievements) return;
    // Here player_id is the referrer who is paid and referral_id the player who was referred. NOT
    // EXISTS lets in one row per pair, so later achievements past the threshold insert nothing.
    _db.Prepare(
           "INSERT INTO referral_transactions (player_id, referral_id, amount, credited_at) SELECT ?1, ?2, ?3, ?4 "
           "WHERE NOT EXISTS (SELECT 1 FROM referral_transactions WHERE player_id = ?1 AND referral_id = ?2)")
        .Bind(1, *Me().ReferrerId)
        .Bind(2, Me().Id)
        .Bind(3, _settings.ReferrerReward)
        .Bind(4, _now)
        .Run();
    // No new row means the referrer was paid before, and the credit below must not run again.
    if (_db.Changes() != 1) return;
    _db.Prepare("UPDATE players SET hard = hard + ?1 WHERE id = ?2")
        .Bind(1, _settings.ReferrerReward)
        .Bind(2, *Me().ReferrerId)
        .Run();
}

// No row for today means no exchanges yet, since the first one inserts the row with times at 1.
std::int64_t QuestRequests::ExchangesToday(std::string_view key) {
    Statement query = _db.Prepare(
        "SELECT times FROM completed_exchanges WHERE player_id = ?1 AND exchange_key = ?2 AND day = ?3");
    query.Bind(1, Me().Id).Bind(2, key).Bind(3, Today());
    return query.Step() ? query.Int(0) : 0;
}

Outcome QuestRequests::ExchangeList() {
    ExchangeReply reply;
    for (const ExchangeDefinition& definition : _content.Exchanges) {
        Exchange exchange;
        exchange.Key = definition.Key;
        exchange.RequestValue = definition.SciencePrice;
        exchange.MaxReiteration = definition.TimesPerDay;
        exchange.Reiteration = ClampToInt32(ExchangesToday(definition.Key));
        exchange.Reward = definition.HardReward;
        reply.Exchanges.push_back(exchange);
    }
    return Ok(reply);
}

// Each successful call is a new exchange, so a repeated request trades again while the day's limit
// and the balance allow it.
Outcome QuestRequests::CompleteExchange() {
    auto request = Read<ExchangeComplete>();
    const ExchangeDefinition* definition = _content.FindExchange(request.Key);
    if (definition == nullptr) return Fail(Code::WebDataNotFound);
    if (ExchangesToday(definition->Key) >= definition->TimesPerDay) return Fail(Code::NotAllowed);
    // The balance test sits inside the UPDATE, so this debit cannot take science below 0: at a
    // price of 100, a balance of 99 matches no row, and the call fails before the counter or the
    // reward is written.
    Statement debit = _db.Prepare("UPDATE players SET science = science - ?1 WHERE id = ?2 AND science >= ?1");
    debit.Bind(1, std::int64_t{definition->SciencePrice}).Bind(2, Me().Id).Run();
    if (_db.Changes() != 1) return Fail(Code::NotEnoughScience);
    _db.Prepare(
           "INSERT INTO completed_exchanges (player_id, exchange_key, day, times) VALUES (?1, ?2, ?3, 1) "
           "ON CONFLICT (player_id, exchange_key, day) DO UPDATE SET times = times + 1")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Bind(3, Today())
        .Run();
    CreditHard(definition->HardReward);
    ExchangeCompleteReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

}  // namespace tindrel::localbackend
