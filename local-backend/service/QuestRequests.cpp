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

// The server's own quests: the demo set a local game plays with.
struct QuestDefinition {
    const char* Key;
    std::int32_t Reward;
    RewardType Kind;
    const char* Text;
    const char* EventKey;
    EventLifeType LifeType;
    std::int32_t Count;
};

constexpr QuestDefinition DailyTasks[] = {
    {"merge_20", 5, RewardType::Hard, "Merge 20 units", "merge", EventLifeType::Day, 20},
    {"buy_units_10", 3, RewardType::Hard, "Buy 10 units", "buy_unit", EventLifeType::Day, 10},
    {"open_lootbox", 200, RewardType::Soft, "Open a lootbox", "open_lootbox", EventLifeType::Day, 1},
};

constexpr QuestDefinition AchievementList[] = {
    {"first_merge", 10, RewardType::Hard, "Make your first merge", "merge", EventLifeType::PlayerLife, 1},
    {"unit_level_5", 25, RewardType::Hard, "Reach unit level 5", "unit_level", EventLifeType::PlayerLife, 5},
    {"lootboxes_10", 50, RewardType::Hard, "Open 10 lootboxes", "open_lootbox", EventLifeType::PlayerLife, 10},
};

// The server's own exchanges: science paid for hard currency, a few times a day.
struct ExchangeDefinition {
    const char* Key;
    std::int32_t SciencePrice;
    std::int32_t TimesPerDay;
    std::int32_t HardReward;
};

constexpr ExchangeDefinition Exchanges[] = {
    {"science_to_hard_small", 100, 3, 2},
    {"science_to_hard_large", 1000, 1, 25},
};

std::string_view LifeTypeName(EventLifeType type) {
    switch (type) {
        case EventLifeType::PlayerLife: return "PlayerLife";
        case EventLifeType::Session: return "Session";
        case EventLifeType::Day: return "Day";
    }
    return "PlayerLife";
}

template <class Record>
Record ToQuest(const QuestDefinition& definition) {
    Record record(definition.Key, definition.Reward);
    record.RewardType = definition.Kind;
    record.Description = {Translation{"English", definition.Text}};
    GameEvent event(definition.EventKey, definition.LifeType, definition.Count);
    event.EventLifeType = std::string(LifeTypeName(definition.LifeType));
    record.GameEvents = {event};
    return record;
}

template <std::size_t N>
const QuestDefinition* FindQuest(const QuestDefinition (&list)[N], std::string_view key) {
    for (const QuestDefinition& quest : list) {
        if (key == quest.Key) return &quest;
    }
    return nullptr;
}

}  // namespace

Outcome QuestRequests::TaskList() {
    TasksReply reply;
    for (const QuestDefinition& quest : DailyTasks) reply.Tasks.push_back(ToQuest<Task>(quest));
    reply.TasksUpdateAt = core::DateTime::FromUnixMilliseconds(NextMidnight());
    return Ok(reply);
}

// A completion already made answers the same result again without a second
// reward, so a resent completion (the client queues failed ones) is safe.
Outcome QuestRequests::TaskComplete() {
    auto request = Read<tindrel::TaskComplete>();
    const QuestDefinition* quest = FindQuest(DailyTasks, request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchTask);
    _db.Prepare("INSERT OR IGNORE INTO completed_tasks (player_id, task_key, day) VALUES (?1, ?2, ?3)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Bind(3, Today())
        .Run();
    if (_db.Changes() == 1 && quest->Kind == RewardType::Hard) CreditHard(quest->Reward);
    TaskCompleteReply reply;
    reply.Key = request.Key;
    return Ok(reply);
}

Outcome QuestRequests::CompletedTasks() {
    CompletedTasksReply reply;
    Statement query = _db.Prepare("SELECT task_key FROM completed_tasks WHERE player_id = ?1 AND day = ?2 ORDER BY task_key");
    query.Bind(1, Me().Id).Bind(2, Today());
    while (query.Step()) reply.Tasks.push_back(query.Text(0));
    return Ok(reply);
}

Outcome QuestRequests::AchievementsList() {
    AchievementsReply reply;
    for (const QuestDefinition& quest : AchievementList) reply.Achievements.push_back(ToQuest<Achievement>(quest));
    return Ok(reply);
}

Outcome QuestRequests::CompleteAchievement() {
    auto request = Read<tindrel::CompleteAchievement>();
    const QuestDefinition* quest = FindQuest(AchievementList, request.Key);
    if (quest == nullptr) return Fail(Code::NoSuchAchievement);
    _db.Prepare("INSERT OR IGNORE INTO completed_achievements (player_id, achievement_key) VALUES (?1, ?2)")
        .Bind(1, Me().Id)
        .Bind(2, request.Key)
        .Run();
    if (_db.Changes() == 1 && quest->Kind == RewardType::Hard) CreditHard(quest->Reward);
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

std::int64_t QuestRequests::ExchangesToday(std::string_view key) {
    Statement query = _db.Prepare(
        "SELECT times FROM completed_exchanges WHERE player_id = ?1 AND exchange_key = ?2 AND day = ?3");
    query.Bind(1, Me().Id).Bind(2, key).Bind(3, Today());
    return query.Step() ? query.Int(0) : 0;
}

Outcome QuestRequests::ExchangeList() {
    ExchangeReply reply;
    for (const ExchangeDefinition& definition : Exchanges) {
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

Outcome QuestRequests::CompleteExchange() {
    auto request = Read<ExchangeComplete>();
    const ExchangeDefinition* definition = nullptr;
    for (const ExchangeDefinition& candidate : Exchanges) {
        if (request.Key == candidate.Key) definition = &candidate;
    }
    if (definition == nullptr) return Fail(Code::WebDataNotFound);
    if (ExchangesToday(definition->Key) >= definition->TimesPerDay) return Fail(Code::NotAllowed);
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
